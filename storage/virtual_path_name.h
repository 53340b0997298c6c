#pragma once

#include <string>

namespace brimtal {

// The name of a file or folder. Its text is canonical: it uses the platform's separator and has no "."
// components.
class VirtualPathName {
public:
    virtual std::string toString() const = 0;
    // Valid until the path is changed or destroyed.
    virtual const char* cStr() const = 0;
    virtual bool exists() const = 0;
    virtual bool equals(const VirtualPathName& other) const { return toString() == other.toString(); }

    // Takes this path as a folder and goes on with the text. An absolute text replaces the path.
    virtual void append(const std::string& text) = 0;
    virtual void append(const char* text) = 0;
    virtual void set(const std::string& text) = 0;
    virtual void set(const char* text) = 0;

protected:
    ~VirtualPathName() = default;
};

}  // namespace brimtal
