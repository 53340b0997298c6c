#pragma once

#include <iostream>
#include <sstream>
#include <string>

namespace brimtal {

// Collects what is written to a stream, for as long as it lives.
class Captured {
public:
    explicit Captured(std::ostream& stream) : stream_(stream), usualBuffer_(stream.rdbuf(&buffer_)) {}
    ~Captured() { stream_.rdbuf(usualBuffer_); }
    Captured(const Captured&) = delete;
    Captured& operator=(const Captured&) = delete;

    // What was written since the last call.
    std::string take() {
        std::string text = buffer_.str();
        buffer_.str({});
        return text;
    }

private:
    std::stringbuf buffer_;
    std::ostream& stream_;
    std::streambuf* usualBuffer_;
};

}  // namespace brimtal
