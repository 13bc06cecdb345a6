#pragma once
// Top-level windows. A form's Left and Top are the screen position of its
// frame, Width and Height its outer size; the client area is what the frame
// metrics leave of it. A form is built from the description stored under
// its class name, and scrolls its client area when it is smaller than the
// extent of its aligned children.
#include "classes/SetOf.h"
#include "ui/WinControl.h"

class QScrollBar;

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum class TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = SetOf<TBorderIcon>;
enum class TWindowState { wsNormal, wsMinimized, wsMaximized };
enum class TPosition { poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

// The frame our forms are measured with: 8 x 34 pixels in all.
struct TFrameMetrics {
    static constexpr int32_t Left = 4;
    static constexpr int32_t Top = 30;
    static constexpr int32_t Right = 4;
    static constexpr int32_t Bottom = 4;
};

// What a scroll bar of the client area shows.
struct TScrollState {
    int32_t range = 0;
    int32_t position = 0;
    bool visible = false;
    constexpr bool operator==(const TScrollState&) const = default;
};

class TCustomForm : public TWinControl {
public:
    explicit TCustomForm(TComponent* owner);
    ~TCustomForm() override;
    const TClassInfo& ClassType() const override;
    void AfterConstruction() override;

    TRect ClientRect() const override;
    TRect AlignRect() const override;

    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TFormBorderStyle style) { m_borderStyle = style; }
    TBorderIcons BorderIcons() const { return m_borderIcons; }
    void SetBorderIcons(TBorderIcons icons) { m_borderIcons = icons; }
    TPosition Position() const { return m_position; }
    void SetPosition(TPosition position) { m_position = position; }
    TWindowState WindowState() const { return m_windowState; }
    void SetWindowState(TWindowState state);
    bool AutoScroll() const { return m_autoScroll; }
    void SetAutoScroll(bool value);
    bool OldCreateOrder() const { return m_oldCreateOrder; }
    void SetOldCreateOrder(bool value) { m_oldCreateOrder = value; }
    bool Scaled() const { return m_scaled; }
    void SetScaled(bool value) { m_scaled = value; }
    int32_t PixelsPerInch() const { return m_pixelsPerInch; }
    void SetPixelsPerInch(int32_t value) { m_pixelsPerInch = value; }
    int32_t TextHeight() const { return m_textHeight; }
    void SetTextHeight(int32_t value) { m_textHeight = value; }
    TWinControl* ActiveControl() const { return m_activeControl; }
    void SetActiveControl(TWinControl* control);

    const TScrollState& HorzScrollBar() const { return m_horz; }
    const TScrollState& VertScrollBar() const { return m_vert; }

    void Show();
    void Hide();
    void Close();
    void SetVisible(bool visible) override;

    // Moves the focus to the next (or previous) tab stop after current.
    void SelectNext(TWinControl* current, bool forward);
    void SelectFirst();
    std::vector<TWinControl*> TabOrderList() const;

    bool WidgetEvent(QEvent& event) override;
    bool FocusNextPrevChild(bool next) override;

    static const TClassInfo Class;

protected:
    QWidget* CreateWidget(QWidget* parentWidget) override;
    void InitializeWidget(QWidget& widget) override;
    void ApplyWidgetGeometry(QWidget& widget) override;
    void AlignControls(const TRect& rect) override;
    void Notification(TComponent* component, TOperation operation) override;
    void CaptionChanged() override;

private:
    TRect FrameClientRect() const;
    void UpdateScrollBars();
    void ApplyScrollBars();
    void ClientSizeFromWidget(int32_t width, int32_t height);
    void WindowStateFromWidget();
    void ShowWidget();

    TFormBorderStyle m_borderStyle = TFormBorderStyle::bsSizeable;
    TBorderIcons m_borderIcons{TBorderIcon::biSystemMenu, TBorderIcon::biMinimize, TBorderIcon::biMaximize};
    TPosition m_position = TPosition::poDesigned;
    TWindowState m_windowState = TWindowState::wsNormal;
    bool m_autoScroll = true;
    bool m_oldCreateOrder = true;
    bool m_scaled = true;
    int32_t m_pixelsPerInch = 96;
    int32_t m_textHeight = 13;
    TWinControl* m_activeControl = nullptr;
    TScrollState m_horz;
    TScrollState m_vert;
    QScrollBar* m_horzBar = nullptr;
    QScrollBar* m_vertBar = nullptr;
    bool m_followingWidget = false;
    bool m_activatedOnce = false;
};

class TForm : public TCustomForm {
public:
    using TCustomForm::TCustomForm;
    const TClassInfo& ClassType() const override;
    static const TClassInfo Class;
};
