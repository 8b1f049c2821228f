// The generic application's create summary, and Execute.
import { createExecuteActions } from '../../../operations/kitform/createExecuteActions';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { useMessageText } from '../../../core/i18n/useMessageText';
import { useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO } from '../../../core/store/qv/qvSelectors';
import { createFormServerSelector, createFormValueSelector } from '../../../operations/kitform/accessors';
import { SummaryLine } from '../../shape/FieldRow';
import { GEN_APP_ID, GEN_APP_NAME, createRequestFields } from '../genAppRules';

const text = (value: unknown) => (typeof value === 'string' ? value : '');

export function ConfirmStep() {
  const msg = useMessageText();
  const form = useAppSelector(createFormValueSelector);
  const server = useAppSelector(createFormServerSelector);
  const solo = useAppSelector(isQVSOLO);
  return (
    <Box id="genAppConfirmStep">
      <Typography sx={{ mb: 1 }}><Message id="GenApp_CreateConfirmMessage" /></Typography>
      <SummaryLine labelKey="Server" id="genAppConfirmServer" value={server} />
      <SummaryLine labelKey="RecoveryKit" id="genAppConfirmKit" value={GEN_APP_NAME} />
      <SummaryLine labelKey="GenApp_RestoreScript" id="genAppConfirmRestore" value={text(form.restore)} />
      <SummaryLine labelKey="GenApp_RemoveScript" id="genAppConfirmRemove" value={text(form.remove)} />
      <SummaryLine labelKey="GenApp_QuickCheckScript" id="genAppConfirmQuickCheck" value={text(form.quickCheck)} optional />
      <SummaryLine labelKey="GenApp_LocalRecoveryScript" id="genAppConfirmRecover" value={text(form.recover)} optional />
      <SummaryLine labelKey="GenApp_AppInfo" id="genAppConfirmAppInfo" value={text(form.app_info)} optional />
      <SummaryLine labelKey="GenApp_DoRestore" id="genAppConfirmDoRestore" value={msg(text(form.restore_after_create) || 'No')} />
      <SummaryLine labelKey="ResourceTag" labelValues={{ resource: GEN_APP_NAME }} id="genAppConfirmTag" value={text(form.tag)} />
      {!solo && <SummaryLine labelKey="SwitchBackType" id="genAppConfirmSwitchback" value={text(form.switchback)} />}
    </Box>
  );
}

export const ConfirmActions = createExecuteActions(GEN_APP_ID, createRequestFields);
