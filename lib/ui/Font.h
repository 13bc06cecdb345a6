#pragma once
// A control's font. Heights are in pixels: a negative height is the
// character height without internal leading, as stored in descriptions.
#include "classes/Persistent.h"
#include "classes/SetOf.h"
#include "ui/Colors.h"

#include <functional>
#include <string>

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = SetOf<TFontStyle>;
using TFontCharset = int32_t;

inline constexpr TFontCharset DEFAULT_CHARSET = 1;

class QFont;

class TFont : public TPersistent {
public:
    TFont();
    const TClassInfo& ClassType() const override;

    const std::string& Name() const { return m_name; }
    void SetName(const std::string& name);
    int32_t Height() const { return m_height; }
    void SetHeight(int32_t height);
    TColor Color() const { return m_color; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return m_charset; }
    void SetCharset(TFontCharset charset);
    TFontStyles Style() const { return m_style; }
    void SetStyle(TFontStyles style);

    // Copies every attribute; raises OnChange once if anything differed.
    void Assign(const TFont& source);
    bool operator==(const TFont& other) const;

    std::function<void()> OnChange;

    static const TClassInfo Class;

private:
    void Changed();

    std::string m_name = "MS Sans Serif";
    int32_t m_height = -11;
    TColor m_color = clWindowText;
    TFontCharset m_charset = DEFAULT_CHARSET;
    TFontStyles m_style;
};

QFont ToQFont(const TFont& font);
