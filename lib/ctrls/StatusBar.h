#pragma once
// A status bar along the bottom of a form: its panels (none: one empty part
// across the bar) and a size grip while the form is sizeable and the bar
// sits in the bottom-right corner of the form's client area.
#include "classes/Collection.h"
#include "ui/WinControl.h"

class TStatusPanel : public TCollectionItem {
public:
    explicit TStatusPanel(TCollection& collection) : TCollectionItem(collection) {}
    const TClassInfo& ClassType() const override;

    const std::string& Text() const { return m_text; }
    void SetText(const std::string& text);
    int32_t Width() const { return m_width; }
    void SetWidth(int32_t width);

    static const TClassInfo Class;

private:
    std::string m_text;
    int32_t m_width = 50;
};

class TStatusPanels : public TCollection {
public:
    explicit TStatusPanels(class TStatusBar& bar);
    const TClassInfo& ClassType() const override;
    void Changed() override;
    static const TClassInfo Class;

private:
    TStatusBar& m_bar;
};

class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* owner);
    const TClassInfo& ClassType() const override;

    TStatusPanels* Panels() const { return const_cast<TStatusPanels*>(&m_panels); }
    bool SizeGrip() const { return m_sizeGrip; }
    void SetSizeGrip(bool value);
    bool SimplePanel() const { return m_simplePanel; }
    void SetSimplePanel(bool value);
    const std::string& SimpleText() const { return m_simpleText; }
    void SetSimpleText(const std::string& text);
    bool UseSystemFont() const { return m_useSystemFont; }
    void SetUseSystemFont(bool value);

    bool PaintWidget(QPainter& painter) override;
    void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
    void SetParent(TWinControl* parent) override;

    static const TClassInfo Class;

protected:
    void InitializeWidget(QWidget& widget) override;

private:
    void UpdateGrip();
    void ApplySystemFont();

    TStatusPanels m_panels;
    bool m_sizeGrip = true;
    bool m_simplePanel = false;
    std::string m_simpleText;
    bool m_useSystemFont = true;
    bool m_gripShown = false; // evaluated again whenever the bounds or the parent change
};
