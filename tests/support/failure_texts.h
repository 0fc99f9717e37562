#pragma once

// The reasons the surveyor reads for a run file's failures, written out as the program's
// Spanish says them: what a test expects storeFailureReason to make of each kind.

#include <string>

namespace tarquela::texts {

inline constexpr const char* kNoSuchFile = "el archivo no existe";
inline constexpr const char* kNoSuchFolder = "la carpeta no existe";
inline constexpr const char* kGone = "el archivo ya no existe";
inline constexpr const char* kReplaced = "otro programa ha sustituido el archivo desde que se abrió";
inline constexpr const char* kNotRunFile = "no es un archivo de Tarquela";
inline constexpr const char* kNotDatabase = "no es un archivo de Tarquela ni una base de datos";
inline constexpr const char* kDamaged = "el archivo está dañado";
inline constexpr const char* kTaken = "ya hay un archivo con ese nombre";
inline constexpr const char* kAlreadyOpen = "ya está abierto en otra ventana de Tarquela";
inline constexpr const char* kReadOnlyFile =
    "el archivo es de solo lectura; guárdelo con otro nombre para seguir anotando";
inline constexpr const char* kReadOnlyFolder =
    "la carpeta del archivo es de solo lectura; guárdelo en otra carpeta para seguir anotando";
inline constexpr const char* kDiskFull = "el disco está lleno";
inline constexpr const char* kInputOutput =
    "el disco no respondió al leer o escribir el archivo (error de entrada/salida)";
inline constexpr const char* kClosed = "la libreta ya está cerrada";

inline std::string damaged(const std::string& what) {
    return "el archivo está dañado: " + what;
}

inline std::string newerFormat(int version, int newest) {
    return "lo guardó una versión más reciente de Tarquela (formato " + std::to_string(version) +
           "; esta versión lee hasta el " + std::to_string(newest) + "): actualice Tarquela";
}

} // namespace tarquela::texts
