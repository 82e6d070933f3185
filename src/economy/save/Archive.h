#pragma once

#include "config/BigInt.h"
#include "config/Dictionary.h"
#include "config/Record.h"
#include "config/rows/FishInfo.h"
#include "config/rows/LandInfo.h"
#include "config/rows/OrnamentInfo.h"
#include "economy/save/records/UserBuffInfo.h"
#include "economy/save/records/UserFishInfo.h"
#include "economy/save/records/UserGiftInfo.h"
#include "economy/save/records/UserGuideInfo.h"
#include "economy/save/records/UserKnapsackInfo.h"
#include "economy/save/records/UserLandInfo.h"
#include "economy/save/records/UserMonthCardInfo.h"
#include "economy/save/records/UserOrnamentGroupInfo.h"
#include "economy/save/records/UserOrnamentInfo.h"
#include "economy/save/records/UserProsperityInfo.h"
#include "economy/save/records/UserRedPointInfo.h"
#include "economy/save/records/UserSkillInfo.h"
#include "economy/save/records/UserTaskInfo.h"
#include "economy/save/records/UserTaskRewardInfo.h"
#include "economy/save/records/UserTreasureBoxInfo.h"
#include "economy/save/records/UserWaterInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tess {

/// The root of the saved game. As constructed, it is the archive of a player who has never played.
/// Instants are seconds of the game clock.
struct Archive {
    std::string PassportId;
    std::string Password; ///< Always written empty: the password lives in the keyring.
    std::string UserId;
    bool firstLogin = false;
    int loginNum = 1; ///< Starts so far, plus one.
    int languageId = -1;
    BigInt curUserEarning; ///< Coins.
    int curUserDiamond = 0;
    std::int64_t lastOfflineTime = 0;
    std::int64_t lastSkill_AD_CDTime = 0;
    std::int64_t curStartGameTime = 0;
    int curStayDay = 0; ///< Days into the week, 0 to 6.
    int curLevelUpFingerCount = 0;
    int curClickScreenFingerCount = 0;
    SharedList<UserFishInfo> curUserFishInfoLst;
    Shared<UserWaterInfo> curUserWaterInfo = std::make_shared<UserWaterInfo>();
    SharedList<UserLandInfo> curUserLandInfoLst;
    SharedList<UserOrnamentInfo> curUserOrnamentInfoLst;
    SharedList<UserSkillInfo> curUSerSkillInfoLst;
    SharedList<UserProsperityInfo> curUserProsperityInfoLst;
    SharedList<UserKnapsackInfo> curUserKnapsackInfoLst;
    SharedList<UserBuffInfo> curUserBuffInfoLst;
    Dictionary<int, std::int64_t> curLimitedTimeShopItemDic; ///< Shop entry to the end of its offer.
    std::vector<int> curDoubleDiamondShopItemLst;            ///< Diamond entries whose doubled first purchase is spent.
    SharedList<UserTaskInfo> curUserTaskInfoLst;
    int curDailyLivness = 0;
    int curWeekLivness = 0;
    SharedList<UserTaskRewardInfo> curDailyTaskRewardInfoLst;
    SharedList<UserTaskRewardInfo> curWeekTaskRewardInfoLst;
    Shared<UserMonthCardInfo> curUserMonthCardInfo = std::make_shared<UserMonthCardInfo>();
    Dictionary<int, BigInt> curOrnamentTypeMutiplyDic; ///< Keyed by OrnamentType - 1.
    BigInt curClickEarningMutiply = 1;
    BigInt curSecondEarningMutiply = 1;
    int curAddFishMaxCount = 0;
    int curFeedFishLimitedCount = 5; ///< Feedings left today.
    int curFeedFishCount = 0;
    int curFeedFishAddProsperity = 0;
    std::int64_t curFeedFishAD_EndTime = 0;
    Shared<UserTreasureBoxInfo> curUserTreasureBoxInfo;
    // These two only keep their place in the format.
    Shared<UserLandInfo> curFirstUserLandInfo;
    std::optional<SharedList<UserOrnamentInfo>> curFirstOrnamentInfoLst;
    Shared<UserGuideInfo> curUserGuideInfo;
    float curUserChargeValue = 0;
    Shared<UserRedPointInfo> curUserRedPointInfo;
    Dictionary<GiftType, Shared<UserGiftInfo>> curUserGiftInfoDic;
    // What has been bought into the ornament groups.
    SharedList<UserLandInfo> curPackageUserLandInfoLst;
    SharedList<UserOrnamentInfo> curPackageUserOrnamentInfoLst;
    SharedList<UserOrnamentGroupInfo> curUserOrnamentGroupInfoLst;
    // The catalogues, as the tables gave them when the game was new.
    SharedList<FishInfo> curSaleFishInfoLst;
    SharedList<LandInfo> curSaleLandInfoLst;
    SharedList<OrnamentInfo> curSaleOrnamentInfoLst;

    TESS_RECORD(Archive, PassportId, Password, UserId, firstLogin, loginNum, languageId, curUserEarning, curUserDiamond,
                lastOfflineTime, lastSkill_AD_CDTime, curStartGameTime, curStayDay, curLevelUpFingerCount,
                curClickScreenFingerCount, curUserFishInfoLst, curUserWaterInfo, curUserLandInfoLst,
                curUserOrnamentInfoLst, curUSerSkillInfoLst, curUserProsperityInfoLst, curUserKnapsackInfoLst,
                curUserBuffInfoLst, curLimitedTimeShopItemDic, curDoubleDiamondShopItemLst, curUserTaskInfoLst,
                curDailyLivness, curWeekLivness, curDailyTaskRewardInfoLst, curWeekTaskRewardInfoLst,
                curUserMonthCardInfo, curOrnamentTypeMutiplyDic, curClickEarningMutiply, curSecondEarningMutiply,
                curAddFishMaxCount, curFeedFishLimitedCount, curFeedFishCount, curFeedFishAddProsperity,
                curFeedFishAD_EndTime, curUserTreasureBoxInfo, curFirstUserLandInfo, curFirstOrnamentInfoLst,
                curUserGuideInfo, curUserChargeValue, curUserRedPointInfo, curUserGiftInfoDic,
                curPackageUserLandInfoLst, curPackageUserOrnamentInfoLst, curUserOrnamentGroupInfoLst,
                curSaleFishInfoLst, curSaleLandInfoLst, curSaleOrnamentInfoLst)
};

} // namespace tess
