#pragma once

#include <gmpxx.h>

namespace tess {

/// An amount of coins, or a multiplier of one: a signed integer of any size. Division truncates toward zero.
///
/// Its operators yield expressions that point at their operands, so never hold a result in `auto` nor return one
/// from a lambda without `-> BigInt`.
using BigInt = mpz_class;

} // namespace tess
