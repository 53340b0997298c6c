/*
 * Reads pixels from an Allegro bitmap or from the game's window on the X server into a grid of
 * numbers, and compares such grids. The window is looked up by its title anew for each picture,
 * over a connection opened for that picture. What Xlib hands out is held in handles that release
 * it, the connection last because it is declared first.
 */
#include "tests/support/picture.h"

#include <span>
#include <string_view>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace brimtal {
namespace {

// XDestroyImage is a macro, so it cannot itself be the release function of a handle.
void destroyImage(XImage* image) {
    XDestroyImage(image);
}

bool isTheGame(Display* display, Window window) {
    XTextProperty name{};
    XGetWMName(display, window, &name);
    const Handle<char, XFree> title{reinterpret_cast<char*>(name.value)};
    return title && std::string_view(title.get()) == "Brimtal";
}

// A window manager wraps the window in frames of its own, so the search goes down the tree.
Window findGameWindow(Display* display, Window window) {
    if (isTheGame(display, window)) {
        return window;
    }
    Window unused = 0;
    Window* list = nullptr;
    unsigned count = 0;
    // If the window has just gone, the query fails and leaves count at 0, so the loop below runs
    // over nothing.
    XQueryTree(display, window, &unused, &unused, &list, &count);
    const Handle<Window, XFree> children{list};
    for (const Window child : std::span(children.get(), count)) {
        if (const Window found = findGameWindow(display, child); found != 0) {
            return found;
        }
    }
    return 0;
}

}  // namespace

Picture::Picture(ALLEGRO_BITMAP* bitmap)
    : Picture(Point{al_get_bitmap_width(bitmap), al_get_bitmap_height(bitmap)}) {
    al_lock_bitmap(bitmap, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    forEachCell(size(), [&](Point pixel) {
        struct {
            unsigned char red, green, blue, alpha;
        } colour{};
        al_unmap_rgba(al_get_pixel(bitmap, pixel.x, pixel.y), &colour.red, &colour.green, &colour.blue,
                      &colour.alpha);
        if (colour.alpha == 255) {
            pixels_[pixel] = colour.red << 16 | colour.green << 8 | colour.blue;
        }
    });
    al_unlock_bitmap(bitmap);
}

Picture Picture::ofWindow() {
    // Windows come and go while they are looked at, and by default Xlib ends the program over that.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Handle<Display, XCloseDisplay> display{XOpenDisplay(nullptr)};
    const Window window = findGameWindow(display.get(), XDefaultRootWindow(display.get()));

    // Without a window the shape stays zero and XGetImage gives null, which makes the picture
    // empty.
    XWindowAttributes shape{};
    XGetWindowAttributes(display.get(), window, &shape);
    const Handle<XImage, destroyImage> image{
        XGetImage(display.get(), window, 0, 0, static_cast<unsigned>(shape.width),
                  static_cast<unsigned>(shape.height), XAllPlanes(), ZPixmap)};

    Picture picture(image ? Point{shape.width, shape.height} : Point{0, 0});
    forEachCell(picture.size(), [&](Point pixel) {
        picture.pixels_[pixel] = static_cast<int>(XGetPixel(image.get(), pixel.x, pixel.y) & 0xFFFFFF);
    });
    return picture;
}

bool Picture::shows(const Picture& part, Point topLeft) const {
    int opaque = 0;
    int matching = 0;
    forEachCell(part.size(), [&](Point pixel) {
        if (part.at(pixel) != kClear) {
            ++opaque;
            matching += part.at(pixel) == at(topLeft + pixel) ? 1 : 0;
        }
    });
    // More than three quarters must match: of 100 opaque pixels 75 are too few and 76 enough.
    // Pixels beyond this picture's edge count as misses, and a part without opaque pixels is never
    // shown.
    return matching * 4 > opaque * 3;
}

}  // namespace brimtal
