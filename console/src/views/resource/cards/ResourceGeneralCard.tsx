// "General": identity, state and reason, kit and switchback type of the shown resource.
import Box from '@mui/material/Box';
import Table from '@mui/material/Table';
import TableBody from '@mui/material/TableBody';
import TableCell from '@mui/material/TableCell';
import TableRow from '@mui/material/TableRow';
import type { ReactNode } from 'react';
import { Message } from '../../../core/i18n/Message';
import type { BaseKitDescriptor } from '../../../kits/BaseKitDescriptor';
import type { KitStatusStyle } from '../../../operations/kitform/types';
import { cellBackground } from '../../tree/grid/cellStyles';
import { InfoMark } from '../../server/InfoMark';
import { generalValues, statusOf, type GeneralValue, type ResourcePropertyRecord } from '../propertyRecord';
import { PropertyCard } from './PropertyCard';

interface RowProps {
  id: string;
  label: string;
  info: string;
  children: ReactNode;
  /** Tints the value cell in the colour of this state style. */
  statusStyle?: KitStatusStyle;
}

function Row({ id, label, info, children, statusStyle }: RowProps) {
  return (
    <TableRow>
      <TableCell component="th" scope="row" sx={{ width: '40%' }}>
        <Message id={label} elementId={`label-${id}`} />
        <InfoMark textKey={info} />
      </TableCell>
      <TableCell
        id={id}
        data-style={statusStyle}
        className={statusStyle ? 'stateTinted' : undefined}
        sx={statusStyle ? { bgcolor: (theme) => cellBackground(theme, statusStyle) } : undefined}
      >
        {children}
      </TableCell>
    </TableRow>
  );
}

const Value = ({ value, id }: { value: GeneralValue; id: string }) =>
  ('key' in value ? <Message id={value.key} elementId={`${id}-text`} /> : <>{value.text}</>);

export interface ResourceGeneralCardProps {
  record: ResourcePropertyRecord;
  descriptor: BaseKitDescriptor;
  solo: boolean;
}

export function ResourceGeneralCard({ record, descriptor, solo }: ResourceGeneralCardProps) {
  const values = generalValues(record);
  const { state, kitState } = statusOf(record);
  const statusText = descriptor.getPropertyStatusText(state, kitState);
  const style = descriptor.getStatusStyles(state, kitState);
  const known = state !== undefined || kitState !== undefined;
  return (
    <PropertyCard id="resourceGeneralCard" titleKey="General">
      <Table size="small">
        <TableBody>
          <Row id="resourceId" label="ID" info="ResourceIDInfo"><Value id="resourceId" value={values.id} /></Row>
          <Row id="resourceStatus" label="Status" info="ResourceStatusInfo" statusStyle={known ? style : undefined}>
            {known ? (
              <Box sx={{ display: 'flex', alignItems: 'center', gap: 1 }}>
                {descriptor.getStatusIcon(state, kitState)}
                <Message id={statusText.id} values={statusText.values} elementId="resourceStatus-text" />
              </Box>
            ) : (
              <Message id="Unknown" elementId="resourceStatus-text" />
            )}
          </Row>
          <Row id="resourceReason" label="Reason" info="ReasonInfo"><Value id="resourceReason" value={values.reason} /></Row>
          <Row id="resourceAppType" label="AppType" info="AppTypeInfo"><Value id="resourceAppType" value={values.appType} /></Row>
          <Row id="resourceResType" label="ResType" info="ResTypeInfo"><Value id="resourceResType" value={values.resType} /></Row>
          {!solo && (
            <Row id="resourceSwitchback" label="SwitchBackType" info="SwitchBackTips"><Value id="resourceSwitchback" value={values.switchback} /></Row>
          )}
        </TableBody>
      </Table>
    </PropertyCard>
  );
}
