// The SAP HANA edit result: success or failure with the node's messages and the two values after the change.
import { EditInProgress } from '../../operations/properties/EditResultParts';
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import Typography from '@mui/material/Typography';
import { Message } from '../../core/i18n/Message';
import { ErrorList } from '../../core/shell/notifications/ErrorList';
import { useAppSelector } from '../../core/store/hooks';
import type { EditPropertiesResultProps } from '../../operations/kitform/types';
import { editPropertiesSelector } from '../../operations/properties/editPropertiesSlice';
import { SummaryLine, text } from '../shape';

export default function HanaEditResult({ server, tag, inputValues }: EditPropertiesResultProps) {
  const { editPropertiesFormValue, result } = useAppSelector(editPropertiesSelector);
  const values = { server, resource: tag };
  if (editPropertiesFormValue.actionStatus === 'INPROGRESS') {
    return <EditInProgress />;
  }
  const failed = editPropertiesFormValue.actionStatus === 'FAILED';
  return (
    <Box>
      <ErrorList />
      <Alert id={failed ? 'editPropertiesResultFailed' : 'editPropertiesResultSuccess'} severity={failed ? 'error' : 'success'} sx={{ mb: 2 }}>
        <Message id={failed ? 'HanaEditPropertiesResultFailed' : 'HanaEditPropertiesResultSuccess'} values={values} />
      </Alert>
      {result !== '' && <Typography id="editPropertiesResultMessages" sx={{ mb: 2, whiteSpace: 'pre-wrap' }}>{result}</Typography>}
      <Typography variant="subtitle2"><Message id="ValuesAfterChange" /></Typography>
      <SummaryLine labelKey="SwitchBackType" id="hanaEditSwitchback" value={text(inputValues.switchback)} />
      <SummaryLine labelKey="HanaLocalRecovery" id="hanaEditLocalRecovery" value={text(inputValues.local_recovery)} />
    </Box>
  );
}
