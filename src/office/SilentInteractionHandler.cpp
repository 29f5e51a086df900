/*
 * Records why an office load asked a question instead of answering it. The first password or
 * broken-package request sets the reason, and none of the request's continuations is chosen.
 */
#include "office/SilentInteractionHandler.h"

#include <com/sun/star/document/BrokenPackageRequest.hpp>
#include <com/sun/star/task/PasswordRequest.hpp>

namespace paginox {

void SAL_CALL SilentInteractionHandler::handle(const css::uno::Reference<css::task::XInteractionRequest>& request)
{
    // Only the first request that sets a reason counts; later requests and null references are
    // ignored.
    if (!FReason.empty() || !request.is())
        return;
    const css::uno::Any question = request->getRequest();
    // Every kind of password question derives from PasswordRequest.
    if (question.isExtractableTo(cppu::UnoType<css::task::PasswordRequest>::get()))
        FReason = "it is protected by a password";
    else if (question.isExtractableTo(cppu::UnoType<css::document::BrokenPackageRequest>::get()))
        FReason = "the file is damaged";
}

} // namespace paginox
