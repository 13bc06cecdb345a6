#pragma once
// A data grid. Bound to no data it shows its fixed cells and one blank cell,
// and opens an edit box there that takes nothing.
#include "classes/SetOf.h"
#include "ctrls/Panel.h"
#include "ui/WinControl.h"

class TGridView;

enum class TDBGridOption {
    dgEditing,
    dgAlwaysShowEditor,
    dgTitles,
    dgIndicator,
    dgColumnResize,
    dgColLines,
    dgRowLines,
    dgTabs,
    dgRowSelect,
    dgAlwaysShowSelection,
    dgConfirmDelete,
    dgCancelOnExit,
    dgMultiSelect,
};
using TDBGridOptions = SetOf<TDBGridOption>;

class TDBGrid : public TWinControl {
public:
    explicit TDBGrid(TComponent* owner);
    const TClassInfo& ClassType() const override;

    // Any component for now; emptied when the component is freed.
    TComponent* DataSource() const { return m_dataSource; }
    void SetDataSource(TComponent* value);
    bool ReadOnly() const { return m_readOnly; }
    void SetReadOnly(bool value) { m_readOnly = value; }
    TDBGridOptions Options() const { return m_options; }
    void SetOptions(TDBGridOptions value) { m_options = value; }
    TFont* TitleFont() const { return const_cast<TFont*>(&m_titleFont); }
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle value) { m_borderStyle = value; }
    TColor FixedColor() const { return m_fixedColor; }
    void SetFixedColor(TColor value);

    // The grid itself, once the window exists.
    TGridView* View() const;

    static const TClassInfo Class;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitializeWidget(QWidget& widget) override;
    void ColorChanged() override;
    void Notification(TComponent* component, TOperation operation) override;

private:
    void ApplyColors();
    void ApplyTitleFont();

    TComponent* m_dataSource = nullptr;
    bool m_readOnly = false;
    TDBGridOptions m_options{TDBGridOption::dgEditing,      TDBGridOption::dgTitles,  TDBGridOption::dgIndicator,
                             TDBGridOption::dgColumnResize, TDBGridOption::dgColLines, TDBGridOption::dgRowLines,
                             TDBGridOption::dgTabs,         TDBGridOption::dgConfirmDelete, TDBGridOption::dgCancelOnExit};
    TFont m_titleFont;
    TBorderStyle m_borderStyle = TBorderStyle::bsSingle;
    TColor m_fixedColor = clBtnFace;
};
