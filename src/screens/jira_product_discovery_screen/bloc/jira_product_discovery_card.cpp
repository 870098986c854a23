/*
 * Walks the card's fields in view order and takes the first summary-kind field holding a string;
 * other value types are passed over.
 */
#include "screens/jira_product_discovery_screen/bloc/jira_product_discovery_card.h"

#include "model/json_reader.h"

QString JiraProductDiscoveryCard::summary() const
{
    for (const JPDFieldWidget &field : fields)
        if (field.kind == model::jpd_fields::JiraProductDiscoveryFieldFactoryType::summary && field.value.is_string())
            return model::JsonReader::toQString(field.value.get_string());
    return {};
}
