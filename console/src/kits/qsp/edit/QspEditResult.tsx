// The quick service protection edit result: progress, failure, or success with the nodes'
// messages and every value the resource now has.
import { EditInProgress, EditFailed } from '../../../operations/properties/EditResultParts';
import Alert from '@mui/material/Alert';
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import Typography from '@mui/material/Typography';
import { Message } from '../../../core/i18n/Message';
import { ErrorList } from '../../../core/shell/notifications/ErrorList';
import { useAppSelector } from '../../../core/store/hooks';
import { isQVSOLO } from '../../../core/store/qv/qvSelectors';
import type { EditPropertiesResultProps } from '../../../operations/kitform/types';
import { resultMessages } from '../../../operations/properties/editResultLines';
import { editPropertiesSelector } from '../../../operations/properties/editPropertiesSlice';
import { TIMEOUT_LABELS, monitoringLabel } from '../qspLabels';
import { QSP_TIMEOUTS } from '../qspRules';

const text = (value: unknown) => (value === undefined || value === null ? '' : String(value));

function ValueRow({ name, label, children }: { name: string; label: string; children: React.ReactNode }) {
  return (
    <TableRow className="propertyValueRow" data-property={name}>
      <TableCell component="th" scope="row" className="propertyLabel" sx={{ width: '40%' }}>
        <Message id={label} elementId={`propertyLabel-${name}`} />
      </TableCell>
      <TableCell className="propertyValue">{children}</TableCell>
    </TableRow>
  );
}

export default function QspEditResult({ server, tag, inputValues }: EditPropertiesResultProps) {
  const solo = useAppSelector(isQVSOLO);
  const { editPropertiesFormValue, result } = useAppSelector(editPropertiesSelector);
  const values = { server, resource: tag };

  if (editPropertiesFormValue.actionStatus === 'INPROGRESS') {
    return <EditInProgress />;
  }
  if (editPropertiesFormValue.actionStatus === 'FAILED') {
    return <EditFailed id="editPropertiesResultFailed" messageKey="QspEditPropertiesResultFailed" values={values} />;
  }
  const monitoring = text(inputValues.quickCheck);
  const timeouts = QSP_TIMEOUTS.filter((name) => monitoring !== 'Disable' || name === 'restore_timeout' || name === 'remove_timeout');
  return (
    <>
      <ErrorList />
      <Alert id="editPropertiesResultSuccess" severity="success" sx={{ mb: 2 }}><Message id="QspEditPropertiesResultSuccess" /></Alert>
      {result !== '' && (
        <Box id="editPropertiesResultMessages" sx={{ mb: 2 }}>
          <Typography variant="subtitle2">[Message]</Typography>
          {resultMessages(result, solo).map((line, index) => <Typography key={index} className="resultMessage">{line}</Typography>)}
        </Box>
      )}
      <Table size="small" id="editPropertiesValues">
        <TableBody>
          {!solo && <ValueRow name="switchback" label="SwitchBackType">{text(inputValues.switchback)}</ValueRow>}
          <ValueRow name="quickCheck" label="QspQuickCheck"><Message id={monitoringLabel(monitoring)} elementId="qspResultMonitoring" /></ValueRow>
          {timeouts.map((name) => <ValueRow key={name} name={name} label={TIMEOUT_LABELS[name].label}>{text(inputValues[name])}</ValueRow>)}
        </TableBody>
      </Table>
    </>
  );
}
