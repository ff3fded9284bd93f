#pragma once

namespace engine {
class GameObject;
}

// "UIPanel/MailPanel": the mailbox screen shown in the system frame, and its row "UI/mail_item".
namespace MailPanelBuilder {

void Install();
engine::GameObject* BuildMailPanel();
engine::GameObject* BuildMailRow();

} // namespace MailPanelBuilder
