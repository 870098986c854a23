#include "screens/login/common/login_input.h"

namespace LoginInput {

QString secret(const QString &typed)
{
    return typed.trimmed();
}

} // namespace LoginInput
