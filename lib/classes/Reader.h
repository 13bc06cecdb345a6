#pragma once
// Builds a component tree from a binary form description: creates each
// component by class name, sets the owner's published fields, applies each
// stored value through its property, and resolves references and event
// bindings once the whole description has been read.
#include "classes/ValueReader.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class TCollection;
class TComponent;
class TObject;
struct TClassInfo;
struct TPropInfo;

class TReader {
public:
    explicit TReader(std::span<const uint8_t> data);

    // Reads the description into root (already constructed); every component
    // it creates is owned by root.
    void ReadRootComponent(TComponent& root);

private:
    struct TFixup {
        TComponent* component; // whose description stored the value
        std::string path;      // the property as stored, for messages
        TObject* target;       // the object that has the property
        const TPropInfo* prop;
        std::string name;      // the referenced component or method
    };

    void ReadRoot();
    void ReadComponentData(TComponent& component);
    void ReadChild(TComponent& parent);
    void ReadProperty(TComponent& component);
    // path is looked up from object; reportedPath names the stored property
    // of component in messages about it.
    void ApplyProperty(TComponent& component, TObject& object, std::string_view path, std::string_view reportedPath);
    void ReadValue(TComponent& component, TObject& target, const TPropInfo& prop, std::string_view reportedPath);
    void ReadReference(TComponent& component, TObject& target, const TPropInfo& prop, TValueType type,
                       std::string_view reportedPath);
    void ReadCollection(TComponent& component, TObject& collection, std::string_view reportedPath);
    void DropFixupsInto(const TCollection& collection);
    const TClassInfo& FindComponentClass(const std::string& className);
    const TPropInfo* FindProperty(const TClassInfo& cls, std::string_view name);
    void ResolveFixups();
    void ResolveFixup(const TFixup& fixup);
    void UndoFailedRead();

    TValueReader m_in;
    TComponent* m_root = nullptr;
    std::vector<TComponent*> m_loaded;
    std::vector<TComponent*> m_created; // by this read, not found as inherited
    int m_depth = 0;
    std::vector<TFixup> m_fixups;

    // Look-ups already made in this read. A description stores the same
    // properties of a class in the same order for every component of it, so
    // the entry after the last one found is tried first.
    struct TFoundProperty {
        const TClassInfo* cls;
        std::string_view name; // into the description being read
        const TPropInfo* prop;
    };
    std::vector<TFoundProperty> m_foundProperties;
    std::size_t m_nextGuess = 0;
    std::string m_lastClassName;
    const TClassInfo* m_lastClass = nullptr;
};

// Reads the descriptions stored for instance's class chain below
// rootAncestor, each from the resource named after the class in capitals.
// Returns false when none was found.
bool InitInheritedComponent(TComponent& instance, const TClassInfo& rootAncestor);
