// The DRBD edit result: progress, the failure with the error list, or the success with the
// nodes' messages and the switchback type and speeds after the change.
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
import { formatSpeed } from '../drbdRules';

const ROWS = [
  ['switchback', 'SwitchBackType'],
  ['resync_rate', 'DrbdResyncRate'],
  ['resync_speed_max', 'DrbdResyncSpeedMax'],
  ['resync_speed_min', 'DrbdResyncSpeedMin'],
] as const;

export default function DrbdEditResult({ server, tag, inputValues }: EditPropertiesResultProps) {
  const solo = useAppSelector(isQVSOLO);
  const { editPropertiesFormValue, result } = useAppSelector(editPropertiesSelector);
  const values = { server, tag };

  if (editPropertiesFormValue.actionStatus === 'INPROGRESS') {
    return <EditInProgress />;
  }
  if (editPropertiesFormValue.actionStatus === 'FAILED') {
    return <EditFailed id="drbdEditResultFailed" messageKey="DrbdEditPropertiesResultFailed" values={values} />;
  }
  const messages = result === '' ? [] : resultMessages(result, solo);
  return (
    <>
      <ErrorList />
      <Alert id="drbdEditResultSuccess" severity="success" sx={{ mb: 2 }}>
        <Message id="DrbdEditPropertiesResultSuccess" values={values} />
      </Alert>
      {messages.length > 0 && (
        <Box id="drbdEditResultMessages" sx={{ mb: 2 }}>
          <Typography variant="subtitle2">[Message]</Typography>
          {messages.map((line, index) => <Typography key={index} className="resultMessage">{line}</Typography>)}
        </Box>
      )}
      <Table size="small" id="drbdEditValues">
        <TableBody>
          {ROWS.map(([property, labelKey]) => (
            <TableRow key={property} className="propertyValueRow" data-property={property}>
              <TableCell component="th" scope="row" className="propertyLabel" sx={{ width: '40%' }}>
                <Message id={labelKey} elementId={`drbdEditLabel-${property}`} />
              </TableCell>
              <TableCell className="propertyValue">
                {property === 'switchback' ? String(inputValues.switchback ?? '') : formatSpeed(inputValues[property])}
              </TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </>
  );
}
