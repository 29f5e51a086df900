#pragma once

#include <com/sun/star/task/XInteractionHandler.hpp>
#include <cppuhelper/implbase1.hxx>

#include <string>

namespace paginox {

// Answers every question of the office with nothing, so a load that needs an answer
// (a password, a repair, a filter choice) fails instead of waiting. It keeps what was
// asked first, so that the failure can say why.
class SilentInteractionHandler final : public cppu::WeakImplHelper1<css::task::XInteractionHandler> {
public:
    void SAL_CALL handle(const css::uno::Reference<css::task::XInteractionRequest>& request) override;

    // Why a load that asked failed, in words ("it is protected by a password"); empty
    // when nothing was asked that says more than the failure itself.
    std::string Reason() const { return FReason; }

private:
    std::string FReason;
};

} // namespace paginox
