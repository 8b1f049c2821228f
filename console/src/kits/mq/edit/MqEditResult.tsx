// The IBM MQ edit result: outcome, the nodes' messages, and the changed values with their labels.
import { EditInProgress } from '../../../operations/properties/EditResultParts';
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
import { editPropertiesSelector } from '../../../operations/properties/editPropertiesSlice';
import { resultMessages } from '../../../operations/properties/editResultLines';
import { propertyLabelKey } from '../../propertyLabels';
import { MQ_LOG_LEVELS } from '../mqRules';

/** The changed values as shown: the logging level by its name. */
export function mqResultRows(inputValues: Record<string, unknown>, originalValues: Record<string, unknown>, solo: boolean) {
  return Object.entries(inputValues)
    .filter(([name, value]) => String(value ?? '') !== String(originalValues[name] ?? ''))
    .filter(([name]) => !(solo && name === 'switchback'))
    .map(([name, value]) => ({
      name,
      labelKey: propertyLabelKey('mqseries', name),
      value: name === 'log_level' ? (MQ_LOG_LEVELS.find((level) => level.value === value)?.label ?? String(value)) : String(value ?? ''),
    }));
}

export default function MqEditResult({ server, tag, inputValues, originalValues }: EditPropertiesResultProps) {
  const solo = useAppSelector(isQVSOLO);
  const { editPropertiesFormValue, result } = useAppSelector(editPropertiesSelector);
  const values = { server, resource: tag };
  const status = editPropertiesFormValue.actionStatus;

  if (status === 'INPROGRESS') {
    return <EditInProgress />;
  }
  const failed = status === 'FAILED';
  return (
    <>
      <ErrorList />
      <Alert id={failed ? 'mqEditResultFailed' : 'mqEditResultSuccess'} severity={failed ? 'error' : 'success'} sx={{ mb: 2 }}>
        <Message id={failed ? 'MqEditPropertiesResultFailed' : 'MqEditPropertiesResultSuccess'} values={values} />
      </Alert>
      {result !== '' && (
        <Box id="mqEditResultMessages" sx={{ mb: 2 }}>
          {resultMessages(result, solo).map((line, index) => <Typography key={index} className="resultMessage">{line}</Typography>)}
        </Box>
      )}
      <Table size="small" id="mqEditResultValues">
        <TableBody>
          {mqResultRows(inputValues, originalValues, solo).map((row) => (
            <TableRow key={row.name} className="propertyValueRow" data-property={row.name}>
              <TableCell component="th" scope="row" sx={{ width: '40%' }}>
                <Message id={row.labelKey} elementId={`mqResultLabel-${row.name}`} />
              </TableCell>
              <TableCell className="propertyValue">{row.value}</TableCell>
            </TableRow>
          ))}
        </TableBody>
      </Table>
    </>
  );
}
