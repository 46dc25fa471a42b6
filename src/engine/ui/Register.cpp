/*
 * Enters the UI components in the class registry, group by group, naming the base of those that
 * derive from another class entered here. Each such base is added before its derived classes, down
 * chains such as LayoutGroup, LineLayout and RowLayout.
 */
#include "engine/ui/Register.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Mask.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/SpriteRenderer.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/GridLayout.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LineLayout.h"
#include "engine/ui/layout/SizeFitter.h"

namespace lk {

void RegisterCanvasClasses(ClassRegistry& classes)
{
    // These stand without a base: CanvasPart and Raycaster, from which some of them derive in C++,
    // are not entered here.
    classes.Add<Canvas>();
    classes.Add<CanvasScaler>();
    classes.Add<CanvasGroup>();
    classes.Add<GraphicRaycaster>();
    classes.Add<RectMask>();
    classes.Add<Mask, RectMask>();

    classes.Add<Graphic>();
    classes.Add<Image, Graphic>();
    classes.Add<SpriteRenderer, Graphic>();
    classes.Add<Text, Graphic>();
    classes.Add<Outline>();
    classes.Add<OutlineEx, Outline>();

    classes.Add<Control>();
    classes.Add<Button, Control>();
    classes.Add<Toggle, Control>();
    classes.Add<Slider, Control>();
    classes.Add<TextField, Control>();
    // Unlike the four above, it is entered without Control as its base.
    classes.Add<ScrollView>();

    classes.Add<LayoutElement>();
    classes.Add<SizeFitter>();
    classes.Add<LayoutGroup>();
    classes.Add<GridLayout, LayoutGroup>();
    classes.Add<LineLayout, LayoutGroup>();
    // Names the direct base, LineLayout, which in turn leads to LayoutGroup.
    classes.Add<RowLayout, LineLayout>();
    classes.Add<ColumnLayout, LineLayout>();
}

} // namespace lk
