/*
 * Stores items as one stack per id and keeps their red points in step. Every change goes through
 * AddKnapsack or RemoveKnapsack, which look the stack up by id, change its count and announce it.
 * A stack that reaches zero leaves the list, so a stack found there has something in it as long as
 * positive amounts are added.
 */
#include "economy/controllers/D_KnapsackDataCtrl.h"

#include "economy/AllDataMgr.h"
#include "economy/Announce.h"
#include "economy/Lists.h"
#include "economy/controllers/D_RedPointDataCtrl.h"
#include "economy/money/Numbers.h"

namespace tess {
namespace {

SharedList<UserKnapsackInfo>& stacks() {
    return AllDataMgr::getInst().curUserKnapsackInfoLst;
}

} // namespace

void D_KnapsackDataCtrl::AddKnapsack(const Shared<UserKnapsackInfo>& info) {
    D_RedPointDataCtrl::getInst().addKnapsackRedPoint(info->id());
    // An existing stack only takes over the count, capped instead of overflowing; the record
    // passed in is then not kept.
    if (const auto stack = getUserKnapsackInfo(info->id()))
        stack->count = saturatedSum(stack->count, info->count);
    else
        stacks().push_back(info);
    announce(EventConst::onKnapsackAddEvent);
}

bool D_KnapsackDataCtrl::RemoveKnapsack(int id, int count) {
    // The mark goes even when part of the stack remains, or when there is no stack.
    D_RedPointDataCtrl::getInst().removeKnapsackRedPoint(id);
    const auto stack = getUserKnapsackInfo(id);
    if (!stack)
        return false;
    // Widened first so that the subtraction itself cannot overflow. Taking 5 from a stack of 3
    // gives -2, which removes the stack and still counts as success.
    stack->count = saturated(std::int64_t{stack->count} - count);
    if (stack->count <= 0)
        removeFirst(stacks(), stack);
    announce(EventConst::onKnapsackUseEvent);
    return true;
}

bool D_KnapsackDataCtrl::UseKnapsack(int id, int count) {
    if (!RemoveKnapsack(id, count))
        return false;
    announce(EventConst::onKnapsackUseEvent);
    return true;
}

Shared<UserKnapsackInfo> D_KnapsackDataCtrl::getUserKnapsackInfo(int id) const {
    return firstOf(stacks(), [id](const UserKnapsackInfo& stack) { return stack.id() == id; });
}

bool D_KnapsackDataCtrl::haveRedPointKnapsack() const {
    return std::ranges::any_of(
        stacks(), [](const auto& stack) { return D_RedPointDataCtrl::getInst().haveKnapsackRedPoint(stack->id()); });
}

} // namespace tess
