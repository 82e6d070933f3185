/*
 * Offers commands that evaluate price curves, format amounts, add coins and switch the language,
 * along with keys that report the state of the economy. Handlers read their arguments through Call
 * and write results into its answer. The two tables at the end are referred to by nothing else
 * here: they take effect through their constructors, at static initialization.
 */
#include "economy/AllDataMgr.h"
#include "economy/money/AllMathfUtils.h"
#include "economy/money/BigUnit.h"
#include "framework/language/LanguageMgr.h"
#include "play/Commands.h"

#include <limits>

namespace tess {
namespace {

// Makes the function's own name the key, so renaming a function also renames the curve for the
// command.
#define CURVE(name)                                                                                                    \
    { #name, AllMathfUtils::name }
// The map's type holds every curve to one signature: an int in, a BigInt out.
const std::map<std::string_view, BigInt (*)(int)> kCurves{
    CURVE(getFishSalePrice),
    CURVE(getOrnamentPrice_Small),
    CURVE(getOrnamentPrice_Middle),
    CURVE(getOrnamentPrice_Big),
    CURVE(getOrnamentPrice_Huge),
    CURVE(getOrnamentEarning_Small),
    CURVE(getOrnamentEarning_Middle),
    CURVE(getOrnamentEarning_Big),
    CURVE(getOrnamentEarning_Huge),
    CURVE(getOrnamentEarning2_Small),
    CURVE(getOrnamentEarning2_Middle),
    CURVE(getOrnamentEarning2_Big),
    CURVE(getOrnamentEarning2_Huge),
    CURVE(getOrnamentGroupPriceValue),
    CURVE(getOrnamentGroupEarningValue),
    CURVE(getUpgradeOrnamentGroupPrice),
    CURVE(getUpgradeOrnamentGroupEarning),
    CURVE(getCurUpgradeWaterLv),
    CURVE(getBaseClickEarning),
};
#undef CURVE

AllDataMgr& data() {
    return AllDataMgr::getInst();
}

BigInt onlyAmount(Arguments& arguments) {
    // Without the base, a leading 0 would mean octal.
    BigInt amount(arguments.digits(), 10);
    // Checked before the amount is handed back, so a coins command with a stray word adds nothing.
    arguments.end();
    return amount;
}

void curve(Call call) {
    const std::string name = call.arguments.word();
    const int argument = call.arguments.integer(0, std::numeric_limits<int>::max());
    call.arguments.end();
    if (!kCurves.contains(name))
        refuse("there is no curve \"{}\"", name);
    // Sent as a string of digits, because a BigInt can exceed what a JSON number holds exactly.
    call.answer["value"] = kCurves.at(name)(argument).get_str();
}

void money(Call call) {
    call.answer["value"] = BigUnit::getUnitMorePointString(onlyAmount(call.arguments));
}

void coins(Call call) {
    data().AddEarning(onlyAmount(call.arguments));
}

Json landCount() {
    // The box may be absent and then counts as 0. Lands lie in three separate lists: 3 of the
    // player's own, 2 from packages and 1 in the box make 6.
    const auto& box = data().curUserTreasureBoxInfo;
    return data().curUserLandInfoLst.size() + data().curPackageUserLandInfoLst.size() +
           (box ? box->curUserLandInfoLst.size() : 0);
}

Json ornamentCount() {
    const auto& box = data().curUserTreasureBoxInfo;
    return data().curUserOrnamentInfoLst.size() + data().curPackageUserOrnamentInfoLst.size() +
           (box ? box->curUserOrnamentInfoLst.size() : 0);
}

void chooseLanguage(Call call) {
    const int id = call.arguments.integer(LanguageMgr::kChinese, LanguageMgr::kEnglish);
    // A stray word is refused before the language changes.
    call.arguments.end();
    LanguageMgr::getInst().setLanguageId(id);
}

const Commands kCommands{
    {"curve", "NAME N", curve},
    {"money", "AMOUNT", money},
    {"coins", "AMOUNT", coins},
    {"language", "ID", chooseLanguage},
};

// Each key holds a function and not a value, so the data is read when the key is asked for and not
// while the program is still starting.
const StateKeys kKeys{
    {"coins", []() -> Json { return data().curUserEarning.get_str(); }},
    {"perSecond", []() -> Json { return data().CurUserSecondEarning().get_str(); }},
    {"perTap", []() -> Json { return data().CurUserClickEarning().get_str(); }},
    {"diamonds", []() -> Json { return data().curUserDiamond; }},
    {"waterLv", []() -> Json { return data().curUserWaterInfo->waterLv; }},
    {"prosperity", []() -> Json { return data().CurUserProsperity(); }},
    {"language", []() -> Json { return LanguageMgr::getInst().languageId; }},
    {"fish", []() -> Json { return data().curUserFishInfoLst.size(); }},
    {"lands", landCount},
    {"ornaments", ornamentCount},
};

} // namespace
} // namespace tess
