/*
 * Adds a state key for the login, which is false also where the scene has no NetworkMgr.
 */
#include "engine/scene/World.h"
#include "play/Commands.h"
#include "services/login/NetworkMgr.h"

namespace tess {
namespace {

Json isLoggedIn() {
    const NetworkMgr* login = world().find<NetworkMgr>();
    return login && login->isLoginSucc;
}

const StateKeys kKeys{{"loggedIn", isLoggedIn}};

} // namespace
} // namespace tess
