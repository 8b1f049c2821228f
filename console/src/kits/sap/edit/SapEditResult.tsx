// The SAP edit result: progress, then success or failure for the cluster or the local server, with
// the node's messages and the values after the change.
import { EditInProgress } from '../../../operations/properties/EditResultParts';
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { ErrorList } from '../../../core/shell/notifications/ErrorList';
import { useAppSelector } from '../../../core/store/hooks';
import type { EditPropertiesResultProps } from '../../../operations/kitform/types';
import { editPropertiesSelector } from '../../../operations/properties/editPropertiesSlice';
import { SummaryLine, text } from '../../shape';
import { sapEditScope } from '../sapRules';

export default function SapEditResult({ server, tag, inputValues }: EditPropertiesResultProps) {
  const { editPropertiesFormValue, result } = useAppSelector(editPropertiesSelector);
  if (editPropertiesFormValue.actionStatus === 'INPROGRESS') {
    return <EditInProgress />;
  }
  const failed = editPropertiesFormValue.actionStatus === 'FAILED';
  const scope = sapEditScope(inputValues, editPropertiesFormValue.originalValues);
  return (
    <Box>
      <ErrorList />
      <Alert id={failed ? 'editPropertiesResultFailed' : 'editPropertiesResultSuccess'} severity={failed ? 'error' : 'success'} sx={{ mb: 2 }}>
        <Message id={`SapEditPropertiesResult${scope}${failed ? 'Failed' : 'Success'}`} values={{ server, resource: tag }} />
      </Alert>
      <Typography variant="subtitle2">[Message]</Typography>
      <Typography id="editPropertiesResultMessages" sx={{ mb: 2, whiteSpace: 'pre-wrap' }}>{result}</Typography>
      <Typography variant="subtitle2"><Message id="ValuesAfterChange" /></Typography>
      <SummaryLine labelKey="SwitchBackType" id="sapEditSwitchback" value={text(inputValues.switchback)} />
      <SummaryLine labelKey="SapProtectionLevel" id="sapEditProtectionLevel" value={text(inputValues.protection_level)} />
      <SummaryLine labelKey="SapRecoveryLevel" id="sapEditRecoveryLevel" value={text(inputValues.recovery_level)} />
      <SummaryLine labelKey="SapMaintenanceMode" id="sapEditMaintenanceMode" value={text(inputValues.set_maintenance_mode_state)} />
    </Box>
  );
}
