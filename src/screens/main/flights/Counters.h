#pragma once

#include "framework/ui/UIViewMgr.h"

namespace tess {

/// A counter on a screen, with its icon "Image" and its figure "Text". Null while that screen is not shown.
inline Node* counterOn(std::string_view view, std::string_view path) {
    const UIViewMgr& views = UIViewMgr::getInst();
    return views.IsAcitveView(view) ? &views.getViewGo(view)->child(path) : nullptr;
}

} // namespace tess
