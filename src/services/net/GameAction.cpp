/*
 * Describes the known server actions as data and runs them from request to answer. ActionFactory
 * picks a layout by id, Send writes its request fields, TryDecodePackage reads its reply fields,
 * and OnCallback passes the result to whoever asked. A new action needs a layout here and a place
 * in the list in Create.
 */
#include "services/net/GameAction.h"

#include "platform/Log.h"
#include "services/net/NetReader.h"
#include "services/net/NetWriter.h"

namespace tess {
namespace {

using Field = GameAction::Field;

constexpr Field kRegistRequest[] = {{"DeviceID"}};
// Reply fields are read by position and not by name, so their order and kinds must match what the
// server writes.
constexpr Field kRegistReply[] = {{"_passportId"}, {"_password"}, {"_serverIP"}};
constexpr Field kLookUpRequest[] = {{"Pid"}};
constexpr Field kLookUpReply[] = {{"ServerIP"}};
constexpr Field kLoginRequest[] = {
    {"MobileType", Field::Integer},
    {"Pid"},
    {"Pwd"},
    {"DeviceID"},
    {"GameType", Field::Integer},
    {"ScreenX", Field::Integer},
    {"ScreenY", Field::Integer},
    {"RetailID"},
    {"ServerID"},
    {"ClientAppVersion"},
    {"UserOrigin"},
    {"MobilePhoneName"},
};
constexpr Field kLoginReply[] = {
    {"_serverTime"}, {"SessionID"},
    {"UserID"},      {"UserType", Field::Integer},
    {"LoginTime"},   {"GuideID", Field::Integer},
    {"PassportId"},  {"RefeshToken"},
    {"QihooUserID"}, {"Scope"},
};
constexpr Field kEventRequest[] = {{"EventId"}, {"EventSubJson"}};

constexpr GameAction::Layout Action21002{MessageDefine::MS_Regist, kRegistRequest, kRegistReply};
constexpr GameAction::Layout Action17002{MessageDefine::MS_GetDivideServerIP, kLookUpRequest, kLookUpReply};
constexpr GameAction::Layout Action21004{MessageDefine::BS_Login, kLoginRequest, kLoginReply};
// With no reply fields, decoding reads nothing but the success state.
constexpr GameAction::Layout Action19804{MessageDefine::BS_NormalStatusRecord, kEventRequest, {}};

} // namespace

std::string GameAction::Send(NetWriter& writer, const ActionParam& param) const {
    writer.writeInt32("actionId", layout.id);
    for (const Field& field : layout.request) {
        // A missing integer throws, while a missing text is passed to the writer as nullopt.
        if (field.kind == Field::Integer)
            writer.writeInt32(field.name, param.GetInt(field.name));
        else
            writer.writeString(field.name, param.GetText(field.name));
    }
    // The bytes have to be taken before the reset that readies the writer for the next action.
    std::string bytes = writer.PostData();
    writer.resetData();
    return bytes;
}

std::optional<ActionResult> GameAction::TryDecodePackage(NetReader& reader) const {
    try {
        ActionResult result;
        result.Success = reader.Success();
        for (const Field& field : layout.reply) {
            if (field.kind == Field::Integer)
                result.Set(field.name, reader.getInt());
            else
                result.Set(field.name, reader.readString());
        }
        return result;
    } catch (const std::exception& error) {
        // A read that throws ends here, and the partly filled result is dropped.
        log::warning("Action {0} decode package error:{1}", layout.id, error.what());
        return std::nullopt;
    }
}

// An exception from the callback ends here, so it does not reach Net's update, and the reply still
// counts as handled in Net::OnRespond.
void GameAction::OnCallback(const ActionResult& result) const {
    try {
        if (Callback)
            Callback(layout.id, result);
        log::info("接受服务器消息  消息号:{}", layout.id);
    } catch (const std::exception& error) {
        log::problem("Action {0} callback process error:{1}", layout.id, error.what());
    }
}

// The layout is copied, but its spans point at the static field tables, so the action may outlive
// this call.
std::optional<GameAction> ActionFactory::Create(int actionId) {
    for (const GameAction::Layout& layout : {Action21002, Action17002, Action21004, Action19804})
        if (layout.id == actionId)
            return GameAction(layout);
    return std::nullopt;
}

} // namespace tess
