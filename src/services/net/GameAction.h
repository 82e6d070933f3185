#pragma once

#include "services/net/ActionParam.h"

#include <functional>
#include <optional>
#include <span>

namespace tess {

class NetReader;
class NetWriter;

/// The ids of the server's actions.
namespace MessageDefine {

inline constexpr int Heartbeat = 1;
inline constexpr int MS_Regist = 21002;
inline constexpr int MS_GetDivideServerIP = 17002;
inline constexpr int BS_Login = 21004;
inline constexpr int BS_NormalStatusRecord = 19804;

} // namespace MessageDefine

/// One request to the game server, and who waits for its answer. Actions differ only in their fields.
class GameAction {
public:
    struct Field {
        enum Kind { Text, Integer };

        std::string_view name;
        Kind kind = Text;
    };

    struct Layout {
        int id;
        std::span<const Field> request;
        std::span<const Field> reply;
    };

    using Handler = std::function<void(int actionId, const ActionResult& result)>;

    explicit GameAction(const Layout& layout) : layout(layout) {}

    int ActionId() const { return layout.id; }

    /// Writes the request, and returns its bytes. The writer is left ready for the next one.
    std::string Send(NetWriter& writer, const ActionParam& param) const;

    /// Logs a reply that cannot be decoded.
    std::optional<ActionResult> TryDecodePackage(NetReader& reader) const;
    /// Logs what the callback throws.
    void OnCallback(const ActionResult& result) const;

    Handler Callback;

private:
    Layout layout;
};

namespace ActionFactory {

/// A new action, or nothing for an id that we do not know.
std::optional<GameAction> Create(int actionId);

} // namespace ActionFactory
} // namespace tess
