// The published properties of the widget layer's classes, in the order
// descriptions list them, with the defaults the classes declare.
#include "ui/descriptions/WidgetClasses.h"

#include "ui/Control.h"
#include "ui/Form.h"
#include "ui/GraphicControl.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/descriptions/ClassRegistry.h"
#include "ui/pictures/ImageList.h"

namespace ui::descriptions {
namespace {

// Fills a ClassRegistry with the component classes that descriptions can use. Each registration
// gives a class name, the name of its base and a table linking property names to the class's
// accessors; the helpers of PropertyKinds turn those accessors into functions that read a value
// and apply it. The name lists at the top supply the words that enumeration and set properties
// accept. RegisterWidgetClasses runs the three registering functions, bases before the classes
// that name them.
NamedValues<TCursor> CursorNames() {
  return {{"crDefault", TCursor::crDefault},
          {"crArrow", TCursor::crArrow},
          {"crHandPoint", TCursor::crHandPoint},
          {"crIBeam", TCursor::crIBeam},
          {"crHourGlass", TCursor::crHourGlass}};
}

// BorderStyle accepts just these words. read::Named matches them without regard to case and lists
// them in this order when it rejects another.
NamedValues<TFormBorderStyle> BorderStyleNames() {
  return {{"bsNone", TFormBorderStyle::bsNone},
          {"bsSingle", TFormBorderStyle::bsSingle},
          {"bsSizeable", TFormBorderStyle::bsSizeable},
          {"bsDialog", TFormBorderStyle::bsDialog},
          {"bsToolWindow", TFormBorderStyle::bsToolWindow},
          {"bsSizeToolWin", TFormBorderStyle::bsSizeToolWin}};
}

// Words that may stand inside the brackets of BorderIcons. Reading starts from a fresh
// TBorderIcons and includes each named member, so `[biSystemMenu, biHelp]` replaces the form's
// whole set rather than adding to it.
NamedValues<TBorderIcon> BorderIconNames() {
  return {{"biSystemMenu", TBorderIcon::biSystemMenu},
          {"biMinimize", TBorderIcon::biMinimize},
          {"biMaximize", TBorderIcon::biMaximize},
          {"biHelp", TBorderIcon::biHelp}};
}

// These words are used for reading only: Position declares no default, and a property's value is
// written back as text only when Default is called.
NamedValues<TPosition> PositionNames() {
  return {{"poDesigned", TPosition::poDesigned},
          {"poDefault", TPosition::poDefault},
          {"poDefaultPosOnly", TPosition::poDefaultPosOnly},
          {"poDefaultSizeOnly", TPosition::poDefaultSizeOnly},
          {"poScreenCenter", TPosition::poScreenCenter}};
}

// Default states what a newly created object already holds; it does not set anything. It stores
// the value as description text, such as "0" for Tag, and a check that compares the getter's
// result with it. If a class starts with a different value, the Default here has to change too.
// Properties without one, such as Left or Visible, keep an empty defaultValue and a null
// holdsDefault.
void RegisterComponentAndControls(ClassRegistry& registry) {
  // The second argument names the base class; it is empty because TComponent is the root of this
  // hierarchy.
  registry.RegisterBaseClass<TComponent>("TComponent", "", {
      Integer<TComponent>("Tag", &TComponent::Tag, &TComponent::SetTag).Default(0),
  });
  // Each entry converts to a PropertyList: a single property gives a list of one, while
  // FontProperties contributes five at its place in the order. OnClick is a data member, so its
  // entry assigns the handler to the field instead of calling a setter.
  registry.RegisterBaseClass<TControl>("TControl", "TComponent", {
      Integer<TControl>("Left", &TControl::Left, &TControl::SetLeft),
      Integer<TControl>("Top", &TControl::Top, &TControl::SetTop),
      Integer<TControl>("Width", &TControl::Width, &TControl::SetWidth),
      Integer<TControl>("Height", &TControl::Height, &TControl::SetHeight),
      Enumeration<TControl, TCursor>("Cursor", &TControl::Cursor, &TControl::SetCursor, CursorNames())
          .Default(TCursor::crDefault),
      Text<TControl>("Hint", &TControl::Hint, &TControl::SetHint),
      Text<TControl>("Caption", &TControl::Caption, &TControl::SetCaption),
      Color<TControl>("Color", &TControl::Color, &TControl::SetColor).Default(clWindow),
      Boolean<TControl>("ParentColor", &TControl::ParentColor, &TControl::SetParentColor).Default(true),
      FontProperties<TControl>(),
      Boolean<TControl>("ShowHint", &TControl::ShowHint, &TControl::SetShowHint),
      Boolean<TControl>("ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).Default(true),
      Boolean<TControl>("ParentFont", &TControl::ParentFont, &TControl::SetParentFont).Default(true),
      Boolean<TControl>("Visible", &TControl::Visible, &TControl::SetVisible),
      Boolean<TControl>("Enabled", &TControl::Enabled, &TControl::SetEnabled),
      Event<TControl>("OnClick", &TControl::OnClick),
  });
  // Adds no properties of its own, but TImage and TLabel name it as their base.
  registry.RegisterBaseClass<TGraphicControl>("TGraphicControl", "TControl", {});
}

// TForm is registered under TComponent, not TControl, so properties that both have, such as Left,
// Caption, Cursor and the font group, are listed again with TForm's own accessors. None of them
// declares a default, so TControl's clWindow and crDefault say nothing about a form.
void RegisterForm(ClassRegistry& registry) {
  registry.RegisterBaseClass<TForm>("TForm", "TComponent", {
      Integer<TForm>("Left", &TForm::Left, &TForm::SetLeft),
      Integer<TForm>("Top", &TForm::Top, &TForm::SetTop),
      Integer<TForm>("Width", &TForm::Width, &TForm::SetWidth),
      Integer<TForm>("Height", &TForm::Height, &TForm::SetHeight),
      Set<TForm, TBorderIcons, TBorderIcon>("BorderIcons", &TForm::BorderIcons, &TForm::SetBorderIcons,
                                             BorderIconNames()),
      Enumeration<TForm, TFormBorderStyle>("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle,
                                           BorderStyleNames()),
      Text<TForm>("Caption", &TForm::Caption, &TForm::SetCaption),
      Integer<TForm>("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight),
      Integer<TForm>("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth),
      Color<TForm>("Color", &TForm::Color, &TForm::SetColor),
      Boolean<TForm>("Ctl3D", &TForm::Ctl3D, &TForm::SetCtl3D),
      Enumeration<TForm, TCursor>("Cursor", &TForm::Cursor, &TForm::SetCursor, CursorNames()),
      FontProperties<TForm>(),
      Icon<TForm>("Icon", &TForm::SetIcon),
      Enumeration<TForm, TPosition>("Position", &TForm::Position, &TForm::SetPosition, PositionNames()),
      Boolean<TForm>("Scaled", &TForm::Scaled, &TForm::SetScaled),
      Boolean<TForm>("ShowHint", &TForm::ShowHint, &TForm::SetShowHint),
      Event<TForm>("OnCreate", &TForm::OnCreate),
  });
}

// TImage and TLabel list only what they add; their position, caption, colour and font properties
// stand in TControl's table, two steps up through TGraphicControl.
void RegisterPicturesAndLabels(ClassRegistry& registry) {
  registry.RegisterControlClass<TImage>("TImage", "TGraphicControl", {
      Boolean<TImage>("AutoSize", &TImage::AutoSize, &TImage::SetAutoSize),
      Picture<TImage>("Picture", [](TImage& image, std::unique_ptr<TJPEGImage> picture) {
        // The graphic is set on the object that image.Picture() returns, not on the image, hence a
        // lambda instead of a member pointer. The move hands over ownership. By this point
        // read::Picture has attached a double-size version if there is one, or thrown ValueError
        // if the named resource is missing.
        image.Picture().SetGraphic(std::move(picture));
      }),
  });
  registry.RegisterControlClass<TLabel>("TLabel", "TGraphicControl", {
      Boolean<TLabel>("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize),
      Boolean<TLabel>("Transparent", &TLabel::Transparent, &TLabel::SetTransparent),
      Boolean<TLabel>("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap),
  });
  // Not a control: it has no window and no place, only an owner.
  registry.RegisterControlClass<TImageList>("TImageList", "TComponent", {
      Integer<TImageList>("Width", &TImageList::Width, &TImageList::SetWidth),
      Integer<TImageList>("Height", &TImageList::Height, &TImageList::SetHeight),
  });
}

}  // namespace

// The first call provides the bases that the others name: TComponent for TForm and TImageList,
// TGraphicControl for TImage and TLabel. A new class belongs after its base in this sequence.
void RegisterWidgetClasses(ClassRegistry& registry) {
  RegisterComponentAndControls(registry);
  RegisterForm(registry);
  RegisterPicturesAndLabels(registry);
}

}  // namespace ui::descriptions
