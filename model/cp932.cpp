/*
 * Converts a whole UTF-8 text with a single iconv call into a buffer sized beforehand, and turns a
 * failed conversion into an exception.
 */
#include "model/cp932.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

Bytes toCp932(const std::string& utf8)
{
    iconv_t converter = iconv_open("CP932", "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no UTF-8 to CP932 converter");

    Bytes out(utf8.size() * 2 + 16);
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size();
    char* outPtr = reinterpret_cast<char*>(out.data());
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
    // Closed before the result is tested, so the throw below leaves no converter open.
    iconv_close(converter);
    // Shift-JIS never takes more bytes than UTF-8, so the buffer cannot run out.
    if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("text has no CP932 form");
    // A three-byte kana gets 22 bytes, leaves 20 unused and keeps 2.
    out.resize(out.size() - outLeft);
    return out;
}
