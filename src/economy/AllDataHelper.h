#pragma once

#include "config/rows/GameDetailInfo.h"
#include "economy/save/Archive.h"

/// Builds the records of a new game from the configuration tables. Every call gives new objects.
namespace tess::AllDataHelper {

// Rows with higher ids belong to the treasure box, the groups or the gifts, and are not in the catalogues.
inline constexpr int kLastSaleLandId = 1000;
inline constexpr int kLastSaleOrnamentId = 60'000;
inline constexpr int kLastSmallFishId = 4000;

/// The whole state of a game that begins now.
Archive newGame();

SharedList<LandInfo> getDefalutSaleLandInfo();
SharedList<OrnamentInfo> getDefalutSaleOrnamentInfo();
SharedList<GameDetailInfo> getDefalutExcelInfoLst();
SharedList<UserSkillInfo> getDefaultSkillInfoLst();
SharedList<UserProsperityInfo> getDefaultProsperityInfoLst();
SharedList<UserTaskInfo> getDefaultTaskInfoLst();
SharedList<UserTaskRewardInfo> getDefaultDailyTaskRewardInfoLst();
SharedList<UserTaskRewardInfo> getDefaultWeekTaskRewardInfoLst();
Dictionary<int, BigInt> getDefaultOrnamentTypeMutiply();
Shared<UserRedPointInfo> getDefaultUserRedPointInfo();
SharedList<UserOrnamentGroupInfo> getDefaultOrnamentGroupInfo();

Dictionary<GiftType, Shared<UserGiftInfo>> getUserGiftInfoDic();
Shared<UserGiftInfo> getNoviceGiftInfo();
Shared<UserGiftInfo> getAdvanceGiftInfo();

} // namespace tess::AllDataHelper
