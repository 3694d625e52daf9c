import QtQuick

// A regular-expression validator that offers its expression as `regExp`.
RegularExpressionValidator {
    property alias regExp: id_validator.regularExpression
    id: id_validator
}
