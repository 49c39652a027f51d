#pragma once

#include <webkit2/webkit2.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "core/bridge/bridge_protocol.hpp"
#include "platform/bridge/page_call.hpp"

namespace fk {

// Every script the host runs in the page, on the main thread. Values travel as arguments, never
// spliced into script text, except where core/bridge/bridge_protocol escapes them.

// The page's own calls, on window.fkPage, which the interface installs as it starts.

// The name of the mod with unsaved changes, or null when nothing is unsaved; null also from a
// page that has not installed window.fkPage (yet).
void askUnsavedModName(WebKitWebView* view, GCancellable* cancellable, PageAnswer answer);

// Runs the page's save flow; it answers true once the mod is saved.
void askSaveBeforeClose(WebKitWebView* view, PageAnswer answer);

// Hands a file to the page's load flow, once the page is ready for it; `othersDropped` more files
// came with it. Nothing is waited for: the load flow may wait on the user for long.
void openFileInPage(WebKitWebView* view, const std::string& path, int othersDropped);

// The bridge's calls, to the functions of the document-start script and of the host client.

// Calls the page's function for a request's answer.
void deliverAnswer(WebKitWebView* view, const AnswerCall& call);

// Writes the message to the page's console as an error.
void showConsoleError(WebKitWebView* view, std::string_view message);

// Tells the page that the latest part of an upload was taken, so that it sends the next one.
void tellPartTaken(WebKitWebView* view, std::int32_t upload);

}  // namespace fk
