/*
 * Runs an Xvfb server as a child process, talks to it over xcb and acts on the one window found
 * there. The constructor depends on the order of the members: the server starts first, its output
 * gives the display's name, DISPLAY is set to that name, and only then does the connection read
 * it. AwaitWindow has to succeed before the calls that act on the window, because it stores the
 * window they use. Those that change the window end with a flush, since xcb otherwise keeps
 * requests in its buffer.
 */
#include "tests/app/VirtualDisplay.h"

#include "engine/Core/Text/Text.h"

namespace Engine {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, hence std::free. A null reply
// is fine, as unique_ptr then skips the deleter.
template <class Reply> auto OwnReply(Reply* reply) {
    return std::unique_ptr<Reply, void (*)(void*)>(reply, std::free);
}

}

VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"}),
      _display("DISPLAY", AwaitName()), _connection(xcb_connect(nullptr, nullptr), xcb_disconnect) {
    // xcb_connect returns an object even when it fails, so the error has to be asked for.
    if (xcb_connection_has_error(_connection.get())) throw std::runtime_error("Cannot connect to Xvfb.");
}

bool VirtualDisplay::AwaitWindow() {
    // Stores the result of every try, so after a timeout the window is XCB_NONE.
    return Eventually([&] { return (_window = FindShownWindow()) != XCB_NONE; });
}

void VirtualDisplay::Close() {
    // Asks the program to close its window by itself, as a manager's close button does, instead of
    // destroying it from outside.
    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = _window,
                                             .type = Atom("WM_PROTOCOLS"),
                                             .data = {.data32 = {Atom("WM_DELETE_WINDOW")}}};
    xcb_send_event(_connection.get(), false, _window, 0, reinterpret_cast<const char*>(&message));
    xcb_flush(_connection.get());
}

void VirtualDisplay::SetMinimised(bool isMinimised) {
    (isMinimised ? xcb_unmap_window : xcb_map_window)(_connection.get(), _window);
    xcb_flush(_connection.get());
}

void VirtualDisplay::Resize(uint32_t width, uint32_t height) {
    const uint32_t size[] = {width, height};
    xcb_configure_window(_connection.get(), _window, XCB_CONFIG_WINDOW_WIDTH | XCB_CONFIG_WINDOW_HEIGHT, size);
    xcb_flush(_connection.get());
}

std::optional<uint32_t> VirtualDisplay::ColorAt(int16_t x, int16_t y) {
    const auto request = xcb_get_image(_connection.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, _window, x, y, 1, 1, ~0u);
    const auto image = OwnReply(xcb_get_image_reply(_connection.get(), request, nullptr));
    if (!image) return std::nullopt;
    const uint8_t* bytes = xcb_get_image_data(image.get());
    // The pixel's bytes are read as blue, green, red: FF 00 00 becomes 0x0000FF.
    return bytes[2] << 16 | bytes[1] << 8 | bytes[0];
}

std::string VirtualDisplay::AwaitName() {
    // The line break shows that the number is complete. Of "12" a first read might hold only "1",
    // which names another display.
    if (!Eventually([&] { return _server.Output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start. " + _server.Errors());
    return fmt::format(":{}", Text::Trim(_server.Output()));
}

xcb_atom_t VirtualDisplay::Atom(std::string_view name) {
    const auto request = xcb_intern_atom(_connection.get(), false, name.size(), name.data());
    return OwnReply(xcb_intern_atom_reply(_connection.get(), request, nullptr))->atom;
}

xcb_window_t VirtualDisplay::FindShownWindow() {
    xcb_connection_t* connection = _connection.get();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto tree = OwnReply(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));

    for (const xcb_window_t window : std::span(xcb_query_tree_children(tree.get()), tree->children_len)) {
        const auto request = xcb_get_window_attributes(connection, window);
        const auto attributes = OwnReply(xcb_get_window_attributes_reply(connection, request, nullptr));
        // A window can vanish between the two requests, in which case there are no attributes and
        // it is passed over.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return window;
    }
    return XCB_NONE;
}

}
