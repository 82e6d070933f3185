/*
 * Finds the two events and the extra diamonds of a pack by its shop id, in a table fixed at
 * compile time. The gift and diamond entries fetch their pack by value on a tap and report through
 * it before and after their work.
 */
#include "screens/panels/shop/Pack.h"

#include "framework/seams/D_DataPointCtrl.h"

namespace tess {
namespace {

using namespace DataPointMgr;

constexpr Pack kPacks[] = {
    {1001, Buy_gift1_click, Buy_gift1_finish},       {1002, Buy_gift2_click, Buy_gift2_finish},
    {1003, Buy_gift3_click, Buy_gift3_finish},       {1004, Buy_gift4_click, Buy_gift4_finish},
    {1005, Buy_gift5_click, Buy_gift5_finish},       {3001, Buy_60d_click, Buy_60d_finish, 20},
    {3002, Buy_300d_click, Buy_300d_finish, 60},     {3003, Buy_680d_click, Buy_680d_finish, 150},
    {3004, Buy_1280d_click, Buy_1280d_finish, 300},  {3005, Buy_3280d_click, Buy_3280d_finish, 900},
    {3006, Buy_6480d_click, Buy_6480d_finish, 2000},
};

} // namespace

Pack Pack::withId(int shopId) {
    for (const Pack& pack : kPacks)
        if (pack.id == shopId)
            return pack;
    return {shopId};
}

// An empty name, as a pack outside the table has, sends nothing, so callers need not check the id
// first.
void Pack::report(DataPointMgr::Name event) {
    if (!event.empty())
        D_DataPointCtrl::getInst().sendMessage(event);
}

} // namespace tess
