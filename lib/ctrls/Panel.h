/*
 * Holds a panel's look as plain values with defaults, which PaintWidget reads afresh each time.
 * Caption and colour come from the base classes; a new caption reaches the panel through
 * CaptionChanged, which requests a repaint just as the setters do.
 */
#pragma once
// A panel: a face-coloured area with a bevelled edge and a centred caption.
#include "ui/WinControl.h"

// A new value needs its name at the same position in the table in Panel.cpp.
enum class TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBorderStyle { bsNone, bsSingle };
// Names of TBorderStyle, for every control that publishes one.
extern const TEnumInfo BorderStyleInfo;
// Right comes before centre here, and the name table follows that order.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);
    const TClassInfo& ClassType() const override;

    TBevelCut BevelOuter() const { return m_bevelOuter; }
    void SetBevelOuter(TBevelCut value);
    TBevelCut BevelInner() const { return m_bevelInner; }
    void SetBevelInner(TBevelCut value);
    int32_t BevelWidth() const { return m_bevelWidth; }
    void SetBevelWidth(int32_t value);
    TBorderStyle BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(TBorderStyle value);
    int32_t BorderWidth() const { return m_borderWidth; }
    void SetBorderWidth(int32_t value);
    TAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TAlignment value);

    bool PaintWidget(QPainter& painter) override;

    static const TClassInfo Class;

protected:
    void CaptionChanged() override { Invalidate(); }

private:
    TBevelCut m_bevelOuter = TBevelCut::bvRaised;
    TBevelCut m_bevelInner = TBevelCut::bvNone;
    // At least 1, kept so by the setter; both bevels share it.
    int32_t m_bevelWidth = 1;
    TBorderStyle m_borderStyle = TBorderStyle::bsNone;
    // Never negative, kept so by the setter.
    int32_t m_borderWidth = 0;
    TAlignment m_alignment = TAlignment::taCenter;
};
