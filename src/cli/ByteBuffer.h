#pragma once
// A growing byte buffer whose appends are inline: the JSON writer appends thousands of short
// pieces per analysis (a comma, a key, "true"), where a call into std::string's out-of-line
// append cost more than the bytes themselves.

#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

namespace wattmere {

class ByteBuffer {
public:
    explicit ByteBuffer(std::size_t capacity)
        : m_bytes(std::make_unique_for_overwrite<char[]>(capacity)), m_capacity(capacity) {}

    // Room for count more bytes at the end, to be written by the caller.
    char* extend(std::size_t count) {
        if (m_capacity - m_size < count)
            grow(count);
        char* at = m_bytes.get() + m_size;
        m_size += count;
        return at;
    }
    void append(const char* bytes, std::size_t count) { std::memcpy(extend(count), bytes, count); }
    ByteBuffer& operator+=(std::string_view bytes) {
        append(bytes.data(), bytes.size());
        return *this;
    }
    ByteBuffer& operator+=(char byte) {
        *extend(1) = byte;
        return *this;
    }

    const char* data() const { return m_bytes.get(); }
    std::size_t size() const { return m_size; }

private:
    void grow(std::size_t count) {
        std::size_t capacity = m_capacity * 2;
        while (capacity - m_size < count)
            capacity *= 2;
        auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
        std::memcpy(bytes.get(), m_bytes.get(), m_size);
        m_bytes = std::move(bytes);
        m_capacity = capacity;
    }

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_capacity = 0;
    std::size_t m_size = 0;
};

} // namespace wattmere
