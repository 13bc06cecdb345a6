/*
 * Connects the grid component with its published properties to the TGridView widget that does the
 * painting. Property values live in the component, which can exist before its widget does. Colours
 * and the title font are pushed to the view when they change, and pushed again when the widget is
 * initialized. The data source is a plain pointer, kept from dangling by free notifications.
 */
#include "ctrls/DBGrid.h"

#include "classes/Published.h"
#include "ctrls/GridView.h"
#include "ui/Beep.h"
#include "ui/ControlWidget.h"
#include "ui/QtColor.h"

namespace {

constexpr int32_t DefaultWidth = 320;
constexpr int32_t DefaultHeight = 120;

// Listed in the order of TDBGridOption, so that an index here equals the enumerator's value:
// dgTitles is 2 in both. Change the two together.
constexpr std::string_view OptionNames[] = {
    "dgEditing",    "dgAlwaysShowEditor",    "dgTitles",        "dgIndicator",     "dgColumnResize",
    "dgColLines",   "dgRowLines",            "dgTabs",          "dgRowSelect",     "dgAlwaysShowSelection",
    "dgConfirmDelete", "dgCancelOnExit",     "dgMultiSelect",
};
constexpr TEnumInfo OptionInfo{OptionNames};

const TPropInfo DBGridProperties[] = {
    TabOrderProperty,
    TabStopProperty,
    EnumProperty<&TDBGrid::BorderStyle, &TDBGrid::SetBorderStyle>("BorderStyle", BorderStyleInfo),
    ComponentProperty<&TDBGrid::DataSource, &TDBGrid::SetDataSource>("DataSource", TComponent::Class),
    IntegerProperty<&TDBGrid::FixedColor, &TDBGrid::SetFixedColor>("FixedColor", ColorIdents()),
    SetProperty<&TDBGrid::Options, &TDBGrid::SetOptions>("Options", OptionInfo),
    BooleanProperty<&TDBGrid::ReadOnly, &TDBGrid::SetReadOnly>("ReadOnly"),
    ClassProperty<&TDBGrid::TitleFont>("TitleFont", TFont::Class),
};

} // namespace

const TClassInfo TDBGrid::Class{
    .name = "TDBGrid",
    .parent = &TWinControl::Class,
    .properties = DBGridProperties,
    .construct = ConstructIn<TDBGrid>,
};

TDBGrid::TDBGrid(TComponent* owner) : TWinControl(owner)
{
    // TitleFont hands out a pointer to this member, so edits to the font pass through no setter
    // here; the callback is how they reach the view.
    m_titleFont.OnChange = [this] { ApplyTitleFont(); };
    SetColor(clWindow);
    SetTabStop(true);
    SetBounds(0, 0, DefaultWidth, DefaultHeight);
}

const TClassInfo& TDBGrid::ClassType() const
{
    return Class;
}

TGridView* TDBGrid::View() const
{
    // Relies on CreateWidget having made exactly this type. A null widget stays null through the
    // cast, and the Apply functions test for that.
    return static_cast<TControlWidget<TGridView>*>(Widget());
}

void TDBGrid::SetDataSource(TComponent* value)
{
    if (value == m_dataSource)
        return;
    // The old source has to be released while m_dataSource still points to it; after the
    // assignment its address is lost.
    if (m_dataSource)
        RemoveFreeNotification(m_dataSource);
    m_dataSource = value;
    if (m_dataSource)
        FreeNotification(m_dataSource);
}

void TDBGrid::SetFixedColor(TColor value)
{
    if (value == m_fixedColor)
        return;
    m_fixedColor = value;
    ApplyColors();
}

void TDBGrid::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // Drops the pointer when the source itself is going away; the removal of any other component
    // leaves it alone.
    if (operation == TOperation::opRemove && component == m_dataSource)
        m_dataSource = nullptr;
}

QWidget* TDBGrid::CreateWidget(QWidget* parentWidget)
{
    auto* view = new TControlWidget<TGridView>(*this, parentWidget);
    view->OnBeep = [] { SafeDispatch([] { MessageBeep(); }); };
    return view;
}

void TDBGrid::InitializeWidget(QWidget& widget)
{
    TWinControl::InitializeWidget(widget);
    // Colours and fonts set while there was no view were skipped by the null checks in these two
    // functions, so the current values are delivered here.
    ApplyColors();
    ApplyTitleFont();
}

void TDBGrid::ColorChanged()
{
    TWinControl::ColorChanged();
    ApplyColors();
}

void TDBGrid::ApplyColors()
{
    TGridView* view = View();
    if (!view)
        return;
    view->SetColors({
        .window = ToRgb(Color()),
        .fixed = ToRgb(m_fixedColor),
        .windowText = ToRgb(clWindowText),
        .highlight = ToRgb(clBtnHighlight),
        .shadow = ToRgb(clBtnShadow),
        .darkShadow = ToRgb(cl3DDkShadow),
        .light = ToRgb(cl3DLight),
    });
}

void TDBGrid::ApplyTitleFont()
{
    if (TGridView* view = View())
        view->SetTitleFont(ToQFont(m_titleFont));
}
