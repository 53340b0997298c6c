/*
 * Owns one Allegro path and exchanges it with other objects as text. Copying and assigning parse
 * the other path's text into a new path object, so no two values share one. Setting and appending
 * both end in hold, which makes the path canonical.
 */
#pragma once

#include <string>

#include <allegro5/allegro.h>

#include "storage/handle.h"
#include "storage/virtual_path_name.h"

namespace brimtal {

using PathPtr = Handle<ALLEGRO_PATH, al_destroy_path>;

// A path value over Allegro's path objects. One that was never set reads as the empty text.
class Al5PathName final : public VirtualPathName {
public:
    Al5PathName() = default;
    Al5PathName(const char* text) { set(text); }
    Al5PathName(const std::string& text) { set(text); }
    Al5PathName(const Al5PathName& other) : VirtualPathName() { set(other); }

    std::string toString() const override { return cStr(); }
    // The text belongs to the path object, so the pointer is valid only until this path is changed
    // or destroyed.
    const char* cStr() const override;
    bool exists() const override;

    void append(const std::string& text) override { append(text.c_str()); }
    // Takes the whole present path as a folder, even without a slash at its end: "cfg" and "a.txt"
    // give "cfg/a.txt". An absolute text replaces the path instead.
    void append(const char* text) override;
    void set(const std::string& text) override { set(text.c_str()); }
    void set(const char* text) override;
    void set(const Al5PathName& other) { set(other.cStr()); }

    // These give an independent copy of the result, never a reference.
    // NOLINTBEGIN(misc-unconventional-assign-operator)
    Al5PathName operator=(const char* text);
    Al5PathName operator=(const std::string& text) { return *this = text.c_str(); }
    Al5PathName operator=(const Al5PathName& other) { return *this = other.cStr(); }
    // NOLINTEND(misc-unconventional-assign-operator)
    Al5PathName operator+=(const char* text);
    Al5PathName operator+=(const std::string& text) { return *this += text.c_str(); }
    Al5PathName operator+=(const Al5PathName& other) { return *this += other.cStr(); }
    Al5PathName operator+(const char* text) const { return Al5PathName(*this) += text; }

    // Null if no path was ever set. Ownership stays here, and a change made through the pointer
    // alters this path in place.
    ALLEGRO_PATH* allegroPath() const { return path_.get(); }

private:
    void hold(PathPtr path);

    PathPtr path_;
};

}  // namespace brimtal
