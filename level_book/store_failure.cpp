#include "book_language.h"
#include "run_store.h"
#include "source_text.h"

#include <string>

namespace tarquela {

bool isTaken(StoreFailureKind kind) {
    return kind == StoreFailureKind::Taken || kind == StoreFailureKind::TakenByFolder;
}

bool isNoRunFile(StoreFailureKind kind) {
    return kind == StoreFailureKind::Foreign || kind == StoreFailureKind::NotADatabase ||
           kind == StoreFailureKind::Damaged;
}

namespace {

// The words of each kind, as a source text of the context "tarquela".
const char* reasonSource(StoreFailureKind kind) {
    using Kind = StoreFailureKind;
    switch (kind) {
    case Kind::Missing:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "el archivo no existe");
    case Kind::MissingFolder:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "la carpeta no existe");
    case Kind::Gone:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "el archivo ya no existe");
    case Kind::Replaced:
        return TARQUELA_TRANSLATE_NOOP("tarquela",
                                       "otro programa ha sustituido el archivo desde que se abrió");
    case Kind::Foreign:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "no es un archivo de Tarquela");
    case Kind::NotADatabase:
        return TARQUELA_TRANSLATE_NOOP("tarquela",
                                       "no es un archivo de Tarquela ni una base de datos");
    case Kind::NotANetwork:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "no es una red de nivelación de Tarquela");
    case Kind::Damaged:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "el archivo está dañado");
    case Kind::NewerFormat:
        return TARQUELA_TRANSLATE_NOOP("tarquela",
                                       "lo guardó una versión más reciente de Tarquela (formato "
                                       "%1; esta versión lee hasta el %2): actualice Tarquela");
    case Kind::Taken:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "ya hay un archivo con ese nombre");
    case Kind::TakenByFolder:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "ya hay una carpeta con ese nombre");
    case Kind::AlreadyOpen:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "ya está abierto en otra ventana de Tarquela");
    case Kind::ReadOnly:
        return TARQUELA_TRANSLATE_NOOP(
            "tarquela", "el archivo es de solo lectura; guárdelo con otro nombre para seguir anotando");
    case Kind::ReadOnlyFolder:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "la carpeta del archivo es de solo lectura; "
                                                   "guárdelo en otra carpeta para seguir anotando");
    case Kind::ReadOnlyDisk:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "el disco es de solo lectura");
    case Kind::HalfSavedReadOnly:
        return TARQUELA_TRANSLATE_NOOP(
            "tarquela", "quedó a medio guardar y, por ser de solo lectura, no se puede recuperar");
    case Kind::NoReadPermission:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "no tiene permiso para leer el archivo");
    case Kind::NoWritePermission:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "no tiene permiso para escribir en la carpeta");
    case Kind::DiskFull:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "el disco está lleno");
    case Kind::QuotaFull:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "se ha agotado su cuota de disco");
    case Kind::FileTooLarge:
        return TARQUELA_TRANSLATE_NOOP(
            "tarquela", "el archivo ha llegado al tamaño máximo que permite el sistema");
    case Kind::InputOutput:
        return TARQUELA_TRANSLATE_NOOP(
            "tarquela", "el disco no respondió al leer o escribir el archivo (error de entrada/salida)");
    case Kind::NoMemory:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "no hay memoria suficiente para leerlo");
    case Kind::BookDisagrees:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "la libreta y el archivo no coinciden");
    case Kind::Closed:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "la libreta ya está cerrada");
    case Kind::NotARun:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "la libreta no forma una nivelación");
    case Kind::BadImportDigest:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "el SHA-256 del archivo importado no es válido");
    case Kind::CannotOpen:
        return TARQUELA_TRANSLATE_NOOP("tarquela", "no se pudo abrir el archivo");
    case Kind::Other:
        break;
    }
    return TARQUELA_TRANSLATE_NOOP("tarquela", "no se pudo escribir el archivo");
}

} // namespace

std::string storeFailureReason(const StoreFailure& failure) {
    if (failure.kind == StoreFailureKind::NewerFormat) {
        return said(reasonSource(failure.kind),
                    {std::to_string(failure.format), std::to_string(failure.newestFormat)});
    }
    if (failure.kind == StoreFailureKind::Damaged && !failure.damage.empty()) {
        return said(TARQUELA_TRANSLATE_NOOP("tarquela", "el archivo está dañado: %1"),
                    {failure.damage});
    }
    return said(reasonSource(failure.kind));
}

} // namespace tarquela
