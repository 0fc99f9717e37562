#include "server_failure.h"

#include "book_language.h"
#include "source_text.h"

namespace tarquela::network {

std::string failureText(const ServerFailure& failure) {
    using Kind = ServerFailure::Kind;
    switch (failure.kind) {
    case Kind::CannotConnect:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "no se puede conectar con la oficina: %1"),
                    {failure.detail});
    case Kind::ConnectionLost:
        return said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "se perdió la conexión con la oficina; no se guardó nada"));
    case Kind::NotAllowed:
        return said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "la oficina no permite esto a su cuenta"));
    case Kind::ChangedByOther:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela",
                                            "%1 cambió %2 el %3; su cambio no se ha guardado"),
                    {failure.changedBy, failure.name, failure.changedAt});
    case Kind::OlderServer:
        return said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "el servidor de la oficina es de una versión anterior; conéctese "
                        "primero con la cuenta de la oficina"));
    case Kind::NewerServer:
        return said(TARQUELA_TRANSLATE_NOOP(
            "tarquela", "el servidor de la oficina es de una versión posterior de Tarquela"));
    case Kind::NoSuchNetwork:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "no hay en la oficina una red «%1»"),
                    {failure.name});
    case Kind::DamagedNetwork:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "la red «%1» de la oficina está dañada: %2"),
                    {failure.name, failure.detail});
    case Kind::DamagedRegister:
        return said(TARQUELA_TRANSLATE_NOOP(
                        "tarquela", "el registro de puntos de la oficina está dañado: %1"),
                    {failure.detail});
    case Kind::NotPublished:
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "%1 no está publicada en la oficina"),
                    {failure.path});
    case Kind::NotARun: {
        std::string why = failure.store ? storeFailureReason(*failure.store) : failure.detail;
        if (!failure.path.empty()) {
            why = failure.path + ": " + why;
        }
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "no es una libreta de Tarquela: %1"),
                    {why});
    }
    case Kind::FileFailed:
        return failure.store ? storeFailureReason(*failure.store) : failure.path;
    case Kind::CannotWrite:
        return failure.detail.empty() ? failure.path : failure.path + ": " + failure.detail;
    case Kind::Other:
        break;
    }
    return failure.detail;
}

} // namespace tarquela::network
