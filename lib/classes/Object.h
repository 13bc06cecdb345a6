#pragma once
// The root of the class hierarchy. Objects are freed through Free(), which
// lets an object tear down its parts while it is still whole.
#include <string_view>

struct TClassInfo;

class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject();

    virtual const TClassInfo& ClassType() const;
    std::string_view ClassName() const;
    bool InheritsFrom(const TClassInfo& other) const;

    // Run once after the constructor of the most derived class, and once
    // before its destructor, by the creation and freeing helpers.
    virtual void AfterConstruction() {}
    virtual void BeforeDestruction() {}

    static const TClassInfo Class;
};

// Frees an object (null is allowed).
void Free(TObject* object);

template <class T>
void FreeAndNil(T*& object)
{
    T* doomed = object;
    object = nullptr;
    Free(doomed);
}
