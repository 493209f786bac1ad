/*
 * Hands out two shared scratch buffers, one of points and one of segments, each created on its
 * first request and enlarged when a request exceeds it.
 */
#include "GRDrawBuffers.h"

#include <vector>

namespace {

template <class T>
T* atLeast(std::vector<T>& buffer, int n)
{
    // Zero or a negative count still asks for one element.
    const std::size_t wanted = n > 0 ? static_cast<std::size_t>(n) : 1;
    if (buffer.size() < wanted) buffer.resize(wanted);
    return buffer.data();
}

}  // namespace

GuiPoint* grPointBuffer(int n)
{
    static std::vector<GuiPoint>* points = new std::vector<GuiPoint>(16);  // kept to the end
    return atLeast(*points, n);
}

GuiLine* grLineBuffer(int n)
{
    static std::vector<GuiLine>* lines = new std::vector<GuiLine>(16);  // kept to the end
    return atLeast(*lines, n);
}
