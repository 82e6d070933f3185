#pragma once

namespace tess {

class Image;
class Node;

/// What the rows of the islands and the cards of the catalogues do alike.
namespace RowLook {

/// A press that starts a purchase blocks all input for this long, while the screens change.
inline constexpr float kBuyMaskTime = 0.7F;

/// Puts a buy button's price below its label, or alone in the middle.
void showBuyLabel(Node& button, bool isShown);
/// For words in place of the price, until the next showBuyLabel.
void hideCoin(Node& button);

/// S, M or L for a size from 1 to 4. Any other size leaves the picture.
void showSize(Image& icon, int size, bool isColoured);

} // namespace RowLook
} // namespace tess
