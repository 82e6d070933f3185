#pragma once

#include "engine/scene/Node.h"

// Layout groups and content fitters do their work only when something they depend on has changed: before the frame is
// drawn, before a press is looked up, or when asked to. Widths are settled first and heights after, since a text's
// height follows from its width.
namespace tess::Layout {

/// The size or content of a node has changed.
void markDirty(Node& node);

/// Lays out everything that is waiting. Call it before reading a size or position that a layout has yet to give.
void flush();

/// Lays out a node and everything below it now, dirty or not, active or not.
void rebuild(Node& node);

/// The length that a node asks of the group it is in: its LayoutElement's, else its content's if it fits that, else
/// the one it has.
float wantedSize(const Node& node, int axis);

} // namespace tess::Layout
