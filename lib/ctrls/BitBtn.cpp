/*
 * Implements a push button control on top of QPushButton and publishes its properties. A Qt click
 * passes through SafeDispatch to the virtual Click, which calls the OnClick handler. The caption
 * goes the other way, from the control to the widget, in CaptionChanged.
 */
#include "ctrls/BitBtn.h"

#include "classes/Published.h"
#include "ui/ControlWidget.h"

#include <QPushButton>

namespace {

// TEnumInfo gets only the names, so their order must match the enumerators of TBitBtnKind.
constexpr std::string_view KindNames[] = {"bkCustom", "bkOK",    "bkCancel", "bkHelp",   "bkYes", "bkNo",
                                          "bkClose",  "bkAbort", "bkRetry",  "bkIgnore", "bkAll"};
constexpr TEnumInfo KindInfo{KindNames};
constexpr std::string_view LayoutNames[] = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
constexpr TEnumInfo LayoutInfo{LayoutNames};

const TPropInfo BitBtnProperties[] = {
    TabOrderProperty,
    TabStopProperty,
    StringProperty<&TControl::Caption, &TControl::SetCaption>("Caption"),
    EnumProperty<&TBitBtn::Kind, &TBitBtn::SetKind>("Kind", KindInfo),
    IntegerProperty<&TBitBtn::ModalResult, &TBitBtn::SetModalResult>("ModalResult"),
    BooleanProperty<&TBitBtn::Default, &TBitBtn::SetDefault>("Default"),
    BooleanProperty<&TBitBtn::Cancel, &TBitBtn::SetCancel>("Cancel"),
    EnumProperty<&TBitBtn::Layout, &TBitBtn::SetLayout>("Layout", LayoutInfo),
    IntegerProperty<&TBitBtn::Margin, &TBitBtn::SetMargin>("Margin"),
    IntegerProperty<&TBitBtn::Spacing, &TBitBtn::SetSpacing>("Spacing"),
    MethodProperty<&TBitBtn::OnClick, &TBitBtn::SetOnClick>("OnClick"),
};

} // namespace

const TClassInfo TBitBtn::Class{
    .name = "TBitBtn",
    .parent = &TWinControl::Class,
    .properties = BitBtnProperties,
    .construct = ConstructIn<TBitBtn>,
};

TBitBtn::TBitBtn(TComponent* owner) : TWinControl(owner)
{
    SetColor(clBtnFace);
    SetTabStop(true);
    SetBounds(0, 0, 75, 25);
}

const TClassInfo& TBitBtn::ClassType() const
{
    return Class;
}

void TBitBtn::Click()
{
    if (m_onClick)
        m_onClick(this);
}

QWidget* TBitBtn::CreateWidget(QWidget* parentWidget)
{
    auto* button = new TControlWidget<QPushButton>(*this, parentWidget);
    // As with the classic dialog keys: Enter presses the focused button, which
    // then shows the default frame.
    button->setAutoDefault(true);
    // Going through the virtual Click lets a descendant's override run. The button is also the
    // context object, so Qt drops the connection when the button is destroyed.
    QObject::connect(button, &QPushButton::clicked, button, [this] { SafeDispatch([this] { Click(); }); });
    return button;
}

// A caption set before the widget exists finds no button to update, so it is applied here.
// CaptionChanged ignores this argument and uses Widget(), which must already return the new
// button.
void TBitBtn::InitializeWidget(QWidget& widget)
{
    TWinControl::InitializeWidget(widget);
    CaptionChanged();
}

void TBitBtn::CaptionChanged()
{
    // QPushButton reads "&" as we do: the accelerator mark, "&&" a plain "&".
    if (auto* button = qobject_cast<QPushButton*>(Widget()))
        button->setText(QString::fromStdString(Caption()));
}
