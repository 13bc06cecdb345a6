/*
 * Converts a form between its document tree and the binary stream, and chains this with the text
 * parser and text writer. Both directions follow the same layout: a signature, then for each
 * object a header, its properties closed by a list end, and its children closed by a second list
 * end. Lists and collections recurse in the same way. The reading side shares one TValueReader
 * whose position the parse methods advance, so the order of their calls is the format itself.
 * Lists carry end marks here rather than counts, so one mark missed or read twice shifts all that
 * follows.
 */
#include "classes/FormBinary.h"

#include "classes/ClassesTexts.h"
#include "classes/FormTextParser.h"
#include "classes/FormTextWriter.h"
#include "classes/ValueReader.h"
#include "classes/ValueWriter.h"
#include "rtl/Exception.h"

namespace {

// Declared ahead because values, collections and property lists call each other.
void WriteValue(TValueWriter& out, const TFormValue& value);

// A property is its name followed by a typed value. The end mark is written even when there are no
// properties, since the reader looks for it in every case.
void WriteProperties(TValueWriter& out, const std::vector<TFormProperty>& properties)
{
    for (const TFormProperty& property : properties) {
        out.WriteShortString(property.name);
        WriteValue(out, property.value);
    }
    out.WriteListEnd();
}

void WriteCollection(TValueWriter& out, const std::vector<TFormCollectionItem>& items)
{
    out.WriteValueType(TValueType::vaCollection);
    for (const TFormCollectionItem& item : items) {
        // The order is optional and stands before the item's list begin; an item without one
        // starts directly with the list begin.
        if (item.order)
            out.WriteInteger(*item.order);
        out.WriteListBegin();
        // Closes the item with its own list end; the one after the loop closes the collection. An
        // empty collection is thus the type and a single list end.
        WriteProperties(out, item.properties);
    }
    out.WriteListEnd();
}

void WriteValue(TValueWriter& out, const TFormValue& value)
{
    switch (value.type) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64: out.WriteInteger(value.type, value.integer); return;
    case TValueType::vaExtended: out.WriteExtended(value.number); return;
    // Values are held as long double. One that was read as a double or single was widened without
    // loss, so narrowing it here gives back the same number.
    case TValueType::vaDouble: out.WriteDouble(double(value.number)); return;
    case TValueType::vaSingle: out.WriteSingle(float(value.number)); return;
    case TValueType::vaDate: out.WriteDate(double(value.number)); return;
    // Currency goes out as its scaled integer and never passes through floating point: 1.5 is
    // 15000.
    case TValueType::vaCurrency: out.WriteCurrency(value.integer); return;
    case TValueType::vaString:
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
    case TValueType::vaWString: out.WriteString(value.type, value.text); return;
    case TValueType::vaIdent: out.WriteIdent(value.text); return;
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil:
    case TValueType::vaNull: out.WriteValueType(value.type); return;
    case TValueType::vaSet: out.WriteSet(value.names); return;
    case TValueType::vaBinary: out.WriteBinary(value.bytes); return;
    case TValueType::vaList:
        out.WriteListBegin();
        for (const TFormValue& element : value.list)
            WriteValue(out, element);
        out.WriteListEnd();
        return;
    case TValueType::vaCollection: WriteCollection(out, value.items); return;
    }
    // Reached when the type matches none of the cases above; throwing keeps a property name from
    // being left without a value.
    throw EFilerError(std::string(ClassesTexts::InvalidPropertyValue));
}

// Writes depth first: the properties come before the children, and the list end here closes the
// children, as WriteProperties has closed its own list. An object with neither still gets two end
// marks.
void WriteObject(TValueWriter& out, const TFormObject& object)
{
    out.WriteObjectHeader(object.flags, object.childPos, object.className, object.name);
    WriteProperties(out, object.properties);
    for (const TFormObject& child : object.children)
        WriteObject(out, child);
    out.WriteListEnd();
}

// Reads one stream from front to back. Each parse method starts where the previous one stopped and
// consumes its own end mark, so callers must not read that mark again.
class TBinaryParser {
public:
    explicit TBinaryParser(std::span<const uint8_t> data)
        : m_in(data)
    {
    }

    TFormObject ParseStream()
    {
        m_in.ReadSignature();
        TFormObject root = ParseObject(0);
        // The root's last end mark must also be the end of the data; trailing bytes make the whole
        // stream invalid.
        if (!m_in.AtEnd())
            Fail();
        return root;
    }

private:
    [[noreturn]] static void Fail()
    {
        throw EReadError(std::string(ClassesTexts::InvalidImage));
    }

    // Depth counts from 0 at the root, so MaxFormNesting levels pass and the next one fails. The
    // recursion follows the input, and without this bound deep data could exhaust the stack.
    static void CheckDepth(int depth)
    {
        if (depth >= MaxFormNesting)
            Fail();
    }

    TFormObject ParseObject(int depth)
    {
        CheckDepth(depth);
        TValueReader::TObjectHeader header = m_in.ReadObjectHeader();
        TFormObject object;
        object.flags = header.flags;
        object.childPos = header.childPos;
        object.className = std::move(header.className);
        object.name = std::move(header.objectName);
        object.properties = ParseProperties(depth);
        // ParseProperties has consumed the first end mark, so what follows is either another
        // object header or the mark that closes the children.
        while (!m_in.EndOfList())
            object.children.push_back(ParseObject(depth + 1));
        m_in.ReadListEnd();
        return object;
    }

    std::vector<TFormProperty> ParseProperties(int depth)
    {
        std::vector<TFormProperty> properties;
        while (!m_in.EndOfList()) {
            TFormProperty property;
            property.name = m_in.ReadShortString();
            // The type is read first because it decides how ParseValue reads the bytes after it.
            // The depth stays that of the owner; a plain property adds no level.
            property.value = ParseValue(m_in.ReadValueType(), depth);
            properties.push_back(std::move(property));
        }
        m_in.ReadListEnd();
        return properties;
    }

    // Expects the type to be consumed already and the reader to stand on the payload. The type is
    // kept in the value so that writing it again produces the same encoding.
    TFormValue ParseValue(TValueType type, int depth)
    {
        TFormValue value;
        value.type = type;
        switch (type) {
        case TValueType::vaInt8:
        case TValueType::vaInt16:
        case TValueType::vaInt32:
        case TValueType::vaInt64: value.integer = m_in.ReadInteger(type); break;
        case TValueType::vaCurrency: value.integer = m_in.ReadCurrency(); break;
        case TValueType::vaExtended:
        case TValueType::vaDouble:
        case TValueType::vaSingle:
        case TValueType::vaDate: value.number = m_in.ReadFloat(type); break;
        case TValueType::vaString:
        case TValueType::vaLString:
        case TValueType::vaUTF8String:
        case TValueType::vaWString:
        case TValueType::vaIdent: value.text = m_in.ReadString(type); break;
        case TValueType::vaSet: value.names = m_in.ReadSet(); break;
        case TValueType::vaBinary: value.bytes = m_in.ReadBinary(); break;
        case TValueType::vaList:
            // Checked before any element is read. Elements get the same depth + 1, so a list
            // inside a list counts one level more.
            CheckDepth(depth + 1);
            while (!m_in.EndOfList())
                value.list.push_back(ParseValue(m_in.ReadValueType(), depth + 1));
            m_in.ReadListEnd();
            break;
        case TValueType::vaCollection: value.items = ParseCollection(depth + 1); break;
        // These four are complete with their type; no payload follows.
        case TValueType::vaFalse:
        case TValueType::vaTrue:
        case TValueType::vaNil:
        case TValueType::vaNull: break;
        }
        return value;
    }

    std::vector<TFormCollectionItem> ParseCollection(int depth)
    {
        CheckDepth(depth);
        std::vector<TFormCollectionItem> items;
        while (!m_in.EndOfList()) {
            TFormCollectionItem item;
            // The optional order and the item's list begin are both taken here, since
            // ParseProperties starts straight at a property name.
            item.order = m_in.ReadItemStart();
            item.properties = ParseProperties(depth);
            items.push_back(std::move(item));
        }
        m_in.ReadListEnd();
        return items;
    }

    TValueReader m_in;
};

} // namespace

std::vector<uint8_t> WriteFormBinary(const TFormObject& root)
{
    // The bytes leave the writer after the complete tree is written; an exception on the way
    // yields no partial result.
    TValueWriter out;
    out.WriteSignature();
    WriteObject(out, root);
    return out.TakeBytes();
}

TFormObject ParseFormBinary(std::span<const uint8_t> data)
{
    return TBinaryParser(data).ParseStream();
}

std::vector<uint8_t> ConvertFormTextToBinary(std::string_view text)
{
    return WriteFormBinary(ParseFormText(text));
}

std::string ConvertFormBinaryToText(std::span<const uint8_t> data)
{
    return WriteFormText(ParseFormBinary(data));
}
