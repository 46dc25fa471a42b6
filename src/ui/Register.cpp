/*
 * Adds the UI classes to a class registry in one call, beginning with the graphics classes, which
 * have a function of their own. Nothing is discovered by itself: a class gets in here only by its
 * own line, and its header is included because Add takes the type as a template argument.
 */
#include "ui/Register.h"

#include "ui/LanguageTextComponent.h"
#include "ui/ScreenAdapter.h"
#include "ui/SetTextId.h"
#include "ui/UIRoot.h"
#include "ui/UITopFloatText.h"
#include "ui/curtains/Curtain.h"
#include "ui/curtains/GameTransition.h"
#include "ui/curtains/UITransition.h"
#include "ui/effects/HotAir.h"
#include "ui/effects/ParticleMask.h"
#include "ui/effects/PlayFrameBySprites.h"
#include "ui/effects/Util_BodyShake.h"
#include "ui/effects/Util_FgOffset.h"
#include "ui/graphics/Register.h"
#include "ui/widgets/ChildrenCircleLoop.h"
#include "ui/widgets/ComponentCursorMove.h"
#include "ui/widgets/ComponentFloatingText.h"
#include "ui/widgets/ComponentMidText.h"
#include "ui/widgets/DebugUILine.h"
#include "ui/widgets/DownUpButton.h"
#include "ui/widgets/IrregularImage.h"
#include "ui/widgets/MagnifierBase.h"
#include "ui/widgets/MyBMFontNumber.h"
#include "ui/widgets/RepeatButton.h"
#include "ui/widgets/ShadowButton.h"
#include "ui/widgets/TextSizeGroup.h"
#include "ui/windows/WindowBase.h"

namespace lk {

void RegisterUi(ClassRegistry& classes)
{
    RegisterGraphics(classes);
    classes.Add<UIRoot>();
    classes.Add<UITopFloatText>();
    classes.Add<SetTextId>();
    // Lives in the nested namespace lk::Language, hence the qualified name.
    classes.Add<Language::LanguageTextComponent>();
    classes.Add<ScreenAdapter>();
    classes.Add<ScreenAdaptCtrl>();
    // GameBase is named here but not added in this function; the same holds for DragBase and
    // Button below.
    classes.Add<WindowBase, GameBase>();
    // Curtain is added ahead of GameTransition and UITransition, which name it as their second
    // type.
    classes.Add<Curtain>();
    classes.Add<GameTransition, Curtain>();
    classes.Add<UITransition, Curtain>();
    classes.Add<ChildrenCircleLoop>();
    classes.Add<ComponentCursorMove>();
    classes.Add<ComponentFloatingText>();
    classes.Add<ComponentMidText>();
    classes.Add<DebugUILine>();
    classes.Add<DownUpButton>();
    classes.Add<IrregularImage>();
    classes.Add<MagnifierBase, DragBase>();
    classes.Add<MyBMFontNumber>();
    classes.Add<RepeatButton>();
    classes.Add<ShadowButton, Button>();
    classes.Add<TextSizeGroup>();
    classes.Add<HotAir>();
    classes.Add<ParticleMask>();
    classes.Add<PlayFrameBySprites>();
    classes.Add<Util_BodyShake>();
    classes.Add<Util_FgOffset>();
}

} // namespace lk
