/*
 * Empty finger handlers, so that a control overrides just those it needs.
 */
#include "engine/ui/UISelectable.h"

namespace zarq {

void UISelectable::Pressed(Vec2, const ScreenRect&) {}
void UISelectable::Moved(Vec2, const ScreenRect&) {}
void UISelectable::Released(Vec2, const ScreenRect&) {}

}  // namespace zarq
