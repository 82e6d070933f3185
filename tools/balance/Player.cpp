/*
 * Simulates a player who visits the economy several times a day: the virtual clock moves second by
 * second during a visit and in one leap between visits. playDay() runs the visits, visit() runs
 * their seconds, and playSecond() collects income, does the chores and looks at the shop when the
 * last wait is over. The coins and goods live in the AllDataMgr singleton, so the player itself
 * keeps little more than its timing and its diary.
 */
#include "balance/Player.h"

#include "balance/Chores.h"
#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/Lists.h"
#include "economy/controllers/D_TaskDataCtrl.h"
#include "framework/utils/GameDataUtils.h"
#include "platform/Platform.h"

namespace tess {
namespace {

constexpr int kVisitsPerDay = 5;
constexpr int kVisitSeconds = 6 * 60;
constexpr int kSecondsBetweenVisits = 3 * 3600 + 1800;
constexpr int kDaySeconds = 24 * 3600;
constexpr int kTapsPerSecond = 3;

constexpr int kSecondsBetweenCollections = 60;
/// Choosing a fish or an ornament, placing it and watching it arrive.
constexpr int kSecondsToPlace = 8;
constexpr int kSecondsToWait = 5;
// What costs no more than this many seconds of income is bought whatever it earns: a novelty, and anything else.
constexpr double kWhimSeconds = 60;
constexpr double kTrifleSeconds = 2;

AllDataMgr& data() {
    return AllDataMgr::getInst();
}

bool isLevel(Goods goods) {
    return goods == Goods::Water || goods == Goods::IslandLevel;
}

} // namespace

Player::Player(bool takesGifts) : takesGifts_(takesGifts) {
    plug<EconomyScreen>(*this);
}

void Player::playDay() {
    diary_.noveltiesByDay.push_back(0);
    for (int number = 1; number <= kVisitsPerDay; ++number) {
        visit();
        // Visits start 3.5 hours apart, and the last is followed by the rest of the day: 86400 - 4
        // * 12600 = 36000 seconds. The visit has already moved the clock by its own 360 seconds,
        // so these are taken off.
        const int untilNext =
            number < kVisitsPerDay ? kSecondsBetweenVisits : kDaySeconds - (kVisitsPerDay - 1) * kSecondsBetweenVisits;
        platform().clock().advance(untilNext - kVisitSeconds);
    }
    ++now_.day;
}

void Player::visit() {
    if (GameDataUtils::isNewDay())
        data().onNewDay();
    chores::collectOfflineEarnings();
    chores::makeRounds();
    for (int second = 1; second <= kVisitSeconds; ++second)
        playSecond(second);
    data().lastOfflineTime = GameDataUtils::getCurDayTotalSeconds();
}

void Player::playSecond(int second) {
    platform().clock().advance(1);
    ++now_.secondsPlayed;
    data().AddSecondEarning();
    announce(EventConst::onGameFixedSecondUpdateEvent);

    chores::tap(kTapsPerSecond);
    chores::claimRewards();
    chores::useSkills();
    if (takesGifts_)
        chores::takeGifts();
    if (second % kSecondsBetweenCollections == 0)
        chores::collectPiles();
    // Counted in seconds played, so a wait cut short by the end of a visit goes on in the next
    // one.
    if (now_.secondsPlayed >= nextLookAtShop_)
        nextLookAtShop_ = now_.secondsPlayed + shop();
}

int Player::shop() {
    std::vector<Offer> offers = listOffers(habits());
    const double perSecond = income().total();
    const double coins = data().curUserEarning.get_d();
    // Saving up and earning the price back. The purchase itself takes a moment, which speaks for larger steps.
    const auto secondsToPayBack = [&](const Offer& offer) {
        // With enough coins and an income of 10 a second, a price of 100 for a gain of 1 takes 110
        // / 1 = 110 seconds, while 1000 for a gain of 10 takes 1010 / 10 = 101 and goes first.
        return (std::max(offer.price - coins, 0.0) / perSecond) + (offer.price + perSecond) / offer.gain;
    };

    const auto isWhim = [&](const Offer& offer) {
        return offer.price <= perSecond * (offer.isNovelty ? kWhimSeconds : kTrifleSeconds);
    };

    std::ranges::stable_sort(offers, {}, secondsToPayBack);
    const auto whim = std::ranges::find_if(offers, isWhim);
    // Only the first whim and the best investment are tried. If the best is still too dear,
    // nothing else is bought in its place, or the coins saved for it would drain away.
    for (const auto choice : {whim, offers.begin()}) {
        if (choice == offers.end() || !buy(*choice))
            continue;
        if (choice == offers.begin())
            ++diary_.bestBuys[choice->goods];
        return isLevel(choice->goods) ? 1 : kSecondsToPlace;
    }
    return kSecondsToWait;
}

bool Player::buy(const Offer& offer) {
    if (offer.price > data().curUserEarning.get_d() || !offer.buy())
        return false;
    if (!isLevel(offer.goods))
        D_TaskDataCtrl::getInst().AddTaskProgress(1, offer.goods == Goods::Fish ? TaskType::CreateFish
                                                                                : TaskType::Ornament);
    if (offer.isNovelty)
        ++diary_.noveltiesByDay.back();
    // resize() fills only the new places with now_, so islands completed earlier keep their
    // moments.
    diary_.islandsCompleted.resize(
        countOf(data().curUserOrnamentGroupInfoLst, std::mem_fn(&UserOrnamentGroupInfo::IsBuyAllOrnament)), now_);
    return true;
}

Habits Player::habits() const {
    // Some twenty hours away are paid each day, at a fifth. A newcomer has yet to find that out.
    constexpr double kPaidSecondsAway = 20.0 * 3600 / 5;
    const bool hasBeenAway = data().lastOfflineTime != 0;
    // Five visits of 360 seconds make 1800 seconds played, so after an absence the factor is 1 +
    // 14400 / 1800 = 9.
    return {hasBeenAway ? 1 + kPaidSecondsAway / (kVisitsPerDay * kVisitSeconds) : 1, kTapsPerSecond};
}

} // namespace tess
