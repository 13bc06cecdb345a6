/*
 * Holds a font's attributes, publishes them as named properties and turns them into a QFont. Every
 * effective change ends in Changed, which calls OnChange; setting an equal value does nothing, so
 * listeners are not woken needlessly. ToQFont reads only the name, height and style, leaving color
 * and charset to other code.
 */
#include "ui/Font.h"

#include "classes/Published.h"

#include <QFont>

namespace {

// Same order as TFontStyle in Font.h; the names carry no values of their own, so the two must be
// kept in step.
constexpr std::string_view StyleNames[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
constexpr TEnumInfo FontStyleInfo{StyleNames};

constexpr TIdentEntry CharsetIdents[] = {
    {"ANSI_CHARSET", 0},      {"DEFAULT_CHARSET", 1},  {"SYMBOL_CHARSET", 2},   {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129}, {"GB2312_CHARSET", 134}, {"CHINESEBIG5_CHARSET", 136}, {"OEM_CHARSET", 255},
    {"GREEK_CHARSET", 161},   {"TURKISH_CHARSET", 162}, {"HEBREW_CHARSET", 177}, {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186},  {"RUSSIAN_CHARSET", 204}, {"THAI_CHARSET", 222},  {"EASTEUROPE_CHARSET", 238},
};

const TPropInfo FontProperties[] = {
    IntegerProperty<&TFont::Charset, &TFont::SetCharset>("Charset", CharsetIdents),
    IntegerProperty<&TFont::Color, &TFont::SetColor>("Color", ColorIdents()),
    IntegerProperty<&TFont::Height, &TFont::SetHeight>("Height"),
    StringProperty<&TFont::Name, &TFont::SetName>("Name"),
    SetProperty<&TFont::Style, &TFont::SetStyle>("Style", FontStyleInfo),
};

} // namespace

const TClassInfo TFont::Class{.name = "TFont", .parent = &TPersistent::Class, .properties = FontProperties};

TFont::TFont() = default;

const TClassInfo& TFont::ClassType() const
{
    return Class;
}

void TFont::SetName(const std::string& name)
{
    // An empty name is ignored, so the font keeps the name it had.
    if (name.empty() || name == m_name)
        return;
    m_name = name;
    Changed();
}

void TFont::SetHeight(int32_t height)
{
    if (height == m_height)
        return;
    m_height = height;
    Changed();
}

void TFont::SetColor(TColor color)
{
    if (color == m_color)
        return;
    m_color = color;
    Changed();
}

void TFont::SetCharset(TFontCharset charset)
{
    if (charset == m_charset)
        return;
    m_charset = charset;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    if (style == m_style)
        return;
    m_style = style;
    Changed();
}

void TFont::Assign(const TFont& source)
{
    // Comparing first covers self-assignment and keeps equal fonts silent. The fields are then
    // copied directly, not through the setters, which would call OnChange once for each
    // difference.
    if (*this == source)
        return;
    m_name = source.m_name;
    m_height = source.m_height;
    m_color = source.m_color;
    m_charset = source.m_charset;
    m_style = source.m_style;
    Changed();
}

// Assign relies on this comparison, so an attribute missing here would not be copied when it alone
// differs. OnChange is not part of the value.
bool TFont::operator==(const TFont& other) const
{
    return m_name == other.m_name && m_height == other.m_height && m_color == other.m_color && m_charset == other.m_charset
        && m_style == other.m_style;
}

void TFont::Changed()
{
    // Calling an empty std::function throws, and a font without a listener is normal.
    if (OnChange)
        OnChange();
}

QFont ToQFont(const TFont& font)
{
    QFont result(QString::fromStdString(font.Name()));
    // "MS Sans Serif" is not on Linux desktops; let the sans-serif family stand in.
    result.setStyleHint(QFont::SansSerif);
    // A positive height includes the internal leading, roughly a fifth of it.
    int pixels = font.Height() < 0 ? -font.Height() : (font.Height() * 4 + 2) / 5;
    // A height of -11 gives 11 pixels; 16 gives (64 + 2) / 5 = 13, where the 2 rounds to the
    // nearest pixel. Qt accepts only sizes above zero, so a height of 0 falls back to 11, the size
    // of the default font.
    result.setPixelSize(pixels > 0 ? pixels : 11);
    result.setBold(font.Style().Contains(TFontStyle::fsBold));
    result.setItalic(font.Style().Contains(TFontStyle::fsItalic));
    result.setUnderline(font.Style().Contains(TFontStyle::fsUnderline));
    result.setStrikeOut(font.Style().Contains(TFontStyle::fsStrikeOut));
    return result;
}
