/*
 * Hardens a web view by turning off developer extras, script access to the clipboard and automatic
 * window opening, then connects three signal handlers. A navigation that is not to an application
 * URI is refused and logged with its control characters escaped. New-window actions and permission
 * requests are refused, and the create signal yields no view. An exception while deciding also
 * ends in a refusal, so no navigation passes unchecked.
 */
#include "platform/window/web_view_policy.hpp"

#include <iostream>

#include "core/app/host_context.hpp"
#include "core/base/log_text.hpp"
#include "platform/base/guarded.hpp"

namespace fk {
namespace {

// Returning true means the decision was made here by ignoring it. Returning false leaves the
// decision to WebKit's default handling, which is what application URIs and the decision types not
// named here get.
bool decidePolicy(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
        // Links for a new window go to the desktop's browser through the host's opener.
        webkit_policy_decision_ignore(decision);
        return true;
    }
    if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return false;
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
    // A null URI and any URI that isApplicationUri rejects both fall through to the refusal below.
    if (uri && isApplicationUri(uri)) return false;
    // The URI is escaped so that the text a page navigates to cannot put raw control characters
    // into the log.
    std::cerr << "navigation refused: " << (uri ? escapeControlCharacters(uri) : "(none)")
              << std::endl;
    webkit_policy_decision_ignore(decision);
    return true;
}

// Exceptions must not unwind through the GLib signal emission, so they are caught here.
gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision,
                        WebKitPolicyDecisionType type, gpointer) {
    try {
        return decidePolicy(decision, type);
    } catch (const std::exception& failure) {
        // Refused rather than let through unchecked.
        logFailure("deciding on a navigation", failure.what());
        webkit_policy_decision_ignore(decision);
        return TRUE;
    }
}

// Returning no view refuses every request to open another web view.
GtkWidget* onCreate(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// TRUE marks the request as handled after the denial, so no other handler or default prompt sees
// it.
gboolean onPermissionRequest(WebKitWebView*, WebKitPermissionRequest* request, gpointer) {
    webkit_permission_request_deny(request);
    return TRUE;
}

}  // namespace

void lockDown(WebKitWebView* view) {
    WebKitSettings* settings = webkit_web_view_get_settings(view);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_access_clipboard(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
    g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), nullptr);
    g_signal_connect(view, "create", G_CALLBACK(onCreate), nullptr);
    g_signal_connect(view, "permission-request", G_CALLBACK(onPermissionRequest), nullptr);
}

}  // namespace fk
