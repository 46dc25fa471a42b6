/*
 * Enters the graphic classes in the registry, each paired with the class it derives from. A class
 * added here must name its real base, as ZrShrinkText does with ZrText.
 */
#include "ui/graphics/Register.h"

#include "ui/graphics/VerticalText.h"
#include "ui/graphics/ZrCircleImage.h"
#include "ui/graphics/ZrGraphicRaycaster.h"
#include "ui/graphics/ZrImage.h"
#include "ui/graphics/ZrImageBox.h"
#include "ui/graphics/ZrShrinkText.h"

namespace lk {

void RegisterGraphics(ClassRegistry& classes)
{
    classes.Add<ZrText, Text>();
    classes.Add<ZrShrinkText, ZrText>();
    classes.Add<VerticalText, Text>();
    classes.Add<ZrImage, Image>();
    classes.Add<ZrCircleImage, Image>();
    classes.Add<ZrImageBox, Graphic>();
    classes.Add<ZrGraphicRaycaster, GraphicRaycaster>();
}

} // namespace lk
