#pragma once

#include <QString>

/// The rules for the PKCS #12 copies the certificate dialog keeps in the
/// app's documents folder, under "client_certs".
namespace CertificateFile {

/// A picked file is taken when its name holds ".p12" anywhere (case counts).
bool isAccepted(const QString &fileName);

/// The text after the last "/" of the path.
QString displayName(const QString &path);

/// The folder of the copies under the documents folder.
QString folder(const QString &documentsDir);

/// Copies the file to "cert_<ms>.p12" in the folder (made when missing, for
/// the user alone), never over an existing copy, readable and writable by the
/// user alone; answers the copy's path, empty on failure.
QString copyIn(const QString &source, const QString &documentsDir, qint64 nowMs);

/// Removes the file when it is one of our copies; a path elsewhere is never
/// touched. True when a copy was removed.
bool removeCopy(const QString &path, const QString &documentsDir);

} // namespace CertificateFile
